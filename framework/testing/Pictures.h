#pragma once
// Pictures of windows and pages for a look by eye: written only when the test
// run asks for them, ORVIK_TEST_PICTURES naming the folder.
#include <QString>

class QImage;
class QWidget;

namespace orvik::testing {

// The folder named by ORVIK_TEST_PICTURES, or "" (no pictures are written).
QString PicturesFolder();
// Writes `name`.png into that folder when the run asks for pictures.
void SavePicture(QWidget *w, const QString &name);
void SavePicture(const QImage &picture, const QString &name);

} // namespace orvik::testing
