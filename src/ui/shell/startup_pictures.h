// The three start-up pictures and the toolbar icons, drawn rather than loaded so that
// the program carries no image files.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace vexa {

// 7830 x 5205 twips.
inline QSize startupPictureSize()
{
    return {522, 347};
}

QPixmap drawTitlePicture();
QPixmap drawVersionsPicture();
QPixmap drawDisclaimerPicture();

QIcon drawNewFileIcon();
QIcon drawOpenIcon();
QIcon drawHelpIcon();

} // namespace vexa
