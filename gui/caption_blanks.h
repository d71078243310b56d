// Number fields placed in the blanks of a check box's caption, e.g. the two
// blanks of "         개 이상 중복 표기          문항 이상이면 멈춤", so the
// caption reads as one sentence with the numbers in it.
#pragma once

#include <QObject>
#include <vector>

class QCheckBox;
class QLineEdit;

namespace tallyo {

class CaptionBlanks : public QObject {
 public:
  struct Blank {
    QLineEdit* edit;
    int start;   // first space of the blank in the caption
    int length;  // spaces in the blank
  };
  // The edits become children of the box; the placer lives as long as the box.
  CaptionBlanks(QCheckBox* box, std::vector<Blank> blanks);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place();

  QCheckBox* box_;
  std::vector<Blank> blanks_;
};

}  // namespace tallyo
