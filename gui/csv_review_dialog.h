// The window of a review screen of a saved upload file: the buttons in a row
// at the top, the panel naming the loaded file, and the grid whose first two
// rows are the header. The review logic (core/csv_review.h) decides what the
// grid shows and what the buttons do.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTableView;

namespace tallyo {

class CsvReview;
class CsvReviewModel;

class CsvReviewDialog : public QDialog {
  Q_OBJECT

 public:
  struct Captions {
    QString window;       // the caption
    QString load_button;  // " 학생답안.csv  파일 불러오기"
    int font_size = 10;
  };
  CsvReviewDialog(CsvReview& review, const Captions& captions, QWidget* parent = nullptr);
  ~CsvReviewDialog() override;

  QTableView* grid() const { return grid_; }
  QPushButton* load_button() const { return load_button_; }

  void LoadFile();
  void DeleteSelected();
  void SaveFile();

 private:
  // The grid again from the review: spans, widths, panel text.
  void Refresh();

  CsvReview& review_;
  CsvReviewModel* model_;
  QTableView* grid_;
  QLabel* file_panel_;
  QPushButton* load_button_;
};

}  // namespace tallyo
