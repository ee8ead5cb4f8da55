// The main window: the scenario screen that starts the program.
#pragma once

#include <QWidget>

namespace vh {

class Model;

class FrmKMV : public QWidget {
    Q_OBJECT
  public:
    explicit FrmKMV(Model& model);

  private:
    Model& model_;
};

}  // namespace vh
