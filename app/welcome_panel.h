// TFormVlMenuBack: the white panel under every working screen, seen while no
// screen is open. Created at start-up and kept to the end.
#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace tallyo {

class TFormVlMenuBack : public QWidget {
  Q_OBJECT

 public:
  explicit TFormVlMenuBack(QWidget* parent = nullptr);

  QLabel* Image1;     // the title plate
  QLabel* Image2;     // the card
  QLabel* RichEdit1;  // the six-line note

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap tile_;
};

}  // namespace tallyo
