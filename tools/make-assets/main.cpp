// make-assets: paints the skin and the button glyphs and renders the default
// tune as WAV. Usage: make-assets <assets folder> <tune.wav>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>

#include "Glyphs.h"
#include "Skin.h"
#include "SkinProfile.h"
#include "Tune.h"
#include "Wav.h"

namespace {

void Fail(const QString& message) {
  std::fprintf(stderr, "make-assets: %s\n", qPrintable(message));
}

// The lettering must come from fonts-liberation; a silent fallback to another
// family would change the pictures from machine to machine.
bool FontsPresent() {
  const QStringList families = QFontDatabase::families();
  for (const char* family : {"Liberation Sans", "Liberation Sans Narrow", "Liberation Serif"}) {
    if (!families.contains(QString::fromLatin1(family))) {
      Fail(QStringLiteral("font \"%1\" not installed (package fonts-liberation)").arg(family));
      return false;
    }
  }
  return true;
}

// The bits per pixel recorded in a BMP file's header, or 0 when unreadable.
int BmpBitsPerPixel(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QByteArray header = file.read(30);
  if (header.size() < 30 || !header.startsWith("BM")) return 0;
  return static_cast<unsigned char>(header[28]) | static_cast<unsigned char>(header[29]) << 8;
}

// Saves the skin and reads it back, so the check covers what lands on disk.
bool WriteSkin(const QDir& assets) {
  const QString path = assets.filePath(QStringLiteral("skin.bmp"));
  if (!skin::PaintSkin().save(path, "BMP")) {
    Fail(QStringLiteral("cannot write %1").arg(path));
    return false;
  }
  if (BmpBitsPerPixel(path) != 24) {
    Fail(QStringLiteral("skin.bmp: not a 24-bit BMP"));
    return false;
  }
  const QStringList problems = skin::CheckProfile(QImage(path, "BMP"));
  for (const QString& problem : problems) Fail(QStringLiteral("skin.bmp: ") + problem);
  if (!problems.isEmpty()) return false;
  // The same skin drawn at 2, for screens at scale 2; its outline is the
  // one at 1, pixel for pixel doubled.
  const QString doubled = assets.filePath(QStringLiteral("skin@2x.bmp"));
  if (!skin::PaintSkin(2).save(doubled, "BMP") || BmpBitsPerPixel(doubled) != 24) {
    Fail(QStringLiteral("cannot write %1").arg(doubled));
    return false;
  }
  return true;
}

// Each glyph at 1 (load.png) and at 2 (load@2x.png).
bool WriteGlyphs(const QDir& assets) {
  if (!assets.mkpath(QStringLiteral("glyphs"))) return false;
  for (const int scale : {1, 2}) {
    for (glyphs::Glyph glyph : glyphs::PaintGlyphs(scale)) {
      QString name = glyph.fileName;
      if (scale > 1) name.replace(QStringLiteral(".png"), QStringLiteral("@%1x.png").arg(scale));
      const QString path = assets.filePath(QStringLiteral("glyphs/") + name);
      glyph.image.setDevicePixelRatio(1);
      if (!glyph.image.save(path, "PNG")) {
        Fail(QStringLiteral("cannot write %1").arg(path));
        return false;
      }
    }
  }
  return true;
}

bool WriteTune(const QString& path) {
  if (wav::Write(path.toStdString(), tune::ComposeMorningTune())) return true;
  Fail(QStringLiteral("cannot write %1").arg(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 3) {
    Fail(QStringLiteral("usage: make-assets <assets folder> <tune.wav>"));
    return 2;
  }
  const QDir assets(args.at(1));
  if (!assets.exists()) {
    Fail(QStringLiteral("no folder %1").arg(args.at(1)));
    return 2;
  }
  const bool ok =
      FontsPresent() && WriteSkin(assets) && WriteGlyphs(assets) && WriteTune(args.at(2));
  return ok ? 0 : 1;
}
