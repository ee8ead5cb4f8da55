// The environment the toolkit expects at start-up.
#pragma once

namespace vh {

// Where the session names no runtime folder (XDG_RUNTIME_DIR unset or empty, as under a bare
// terminal or a virtual screen), names the one the toolkit would fall back to, the private
// folder "runtime-<user>" in the temporary folder, made with mode 0700 when missing. The
// toolkit then uses it without a warning. A session's own runtime folder is left alone; a
// folder that cannot be made or belongs to another user is not named, and the toolkit says so.
// Call before the application object is made.
void provideRuntimeFolder();

}  // namespace vh
