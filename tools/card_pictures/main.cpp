// tallyo_card_pictures FOLDER: draws the picture of every preset card design
// whose layout text file lies in FOLDER, beside it under the same name
// (hak01.txt -> hak01.jpg). Run at build time after the layout files are
// written; a design without its layout file is left out with a note.
#include <QGuiApplication>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "core/cp949.h"
#include "gui/qt_text.h"
#include "settings/layout_presets.h"
#include "settings/layout_text.h"
#include "tools/card_pictures/card_picture.h"

namespace {

using namespace tallyo;

constexpr int kJpegQuality = 85;

// 0 drawn or skipped, 1 a layout file that cannot be used or a picture not written.
int DrawPreset(const std::string& folder, CardKindId kind, const LayoutPreset& preset) {
  const std::string txt = folder + PresetFileName(kind, preset.number, "txt");
  const std::string jpg = folder + PresetFileName(kind, preset.number, "jpg");
  std::ifstream in(txt, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "tallyo_card_pictures: %s is missing; no picture drawn\n", txt.c_str());
    return 0;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const CardKind& card_kind = CardKindOf(kind);
  LayoutTextReading reading = ReadLayoutText(card_kind, text.str());
  if (!reading.ok()) {
    std::fprintf(stderr, "tallyo_card_pictures: %s: %s\n", txt.c_str(),
                 Cp949ToUtf8(reading.error).c_str());
    return 1;
  }
  LayoutRecord layout;
  std::copy(reading.bytes.begin(), reading.bytes.end(), layout.bytes.begin());
  const QString title = QStringLiteral("%1   %2. %3")
                            .arg(FromCp949(card_kind.name))
                            .arg(preset.number, 2, 10, QChar('0'))
                            .arg(FromCp949(preset.text));
  QImage picture = DrawCardPicture(kind, layout, title);
  if (!picture.save(QString::fromStdString(jpg), "JPG", kJpegQuality)) {
    std::fprintf(stderr, "tallyo_card_pictures: cannot write %s\n", jpg.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tallyo_card_pictures FOLDER\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  std::string folder = argv[1];
  if (!folder.empty() && folder.back() != '/') folder += '/';
  int failures = 0;
  for (const CardKind& kind : kCardKinds) {
    for (const LayoutPreset& preset : PresetsOf(kind.id))
      failures += DrawPreset(folder, kind.id, preset);
  }
  return failures == 0 ? 0 : 1;
}
