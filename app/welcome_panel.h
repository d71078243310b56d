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

  // Designer names as object names: "Image1", "Image2", "RichEdit1".
  QLabel* title_picture;  // the title plate
  QLabel* card_picture;   // a student answer card
  QLabel* note;           // the six-line note

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap tile_;
};

}  // namespace tallyo
