// FinalOptionsPage: seven stacked buttons beside a small picture of a rock rolling down a slope.
#include "ui/results/final/final_options_page.h"

#include "ui/results/page_controls.h"
#include "ui/shell/session.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

namespace vexa {

namespace {

QPixmap slopePicture(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(QColor(236, 242, 248));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    QPainterPath ground;
    ground.moveTo(0, h * 0.12);
    ground.lineTo(w * 0.22, h * 0.18);
    ground.lineTo(w * 0.42, h * 0.45);
    ground.lineTo(w * 0.55, h * 0.52);
    ground.lineTo(w * 0.75, h * 0.82);
    ground.lineTo(w, h * 0.86);
    ground.lineTo(w, h);
    ground.lineTo(0, h);
    ground.closeSubpath();
    p.fillPath(ground, QColor(160, 140, 110));
    p.setPen(QPen(QColor(90, 75, 55), 2));
    p.drawPath(ground);
    // A bouncing rock path in the colour of the slope view's paths.
    QPainterPath path;
    path.moveTo(w * 0.12, h * 0.13);
    path.quadTo(w * 0.30, h * 0.05, w * 0.42, h * 0.42);
    path.quadTo(w * 0.55, h * 0.22, w * 0.68, h * 0.70);
    path.quadTo(w * 0.78, h * 0.55, w * 0.88, h * 0.83);
    p.setPen(QPen(QColor(200, 30, 30), 1.5, Qt::DashLine));
    p.drawPath(path);
    p.setBrush(QColor(110, 110, 110));
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.drawEllipse(QPointF(w * 0.88, h * 0.80), 6, 6);
    p.setPen(QColor(0, 128, 128));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(10);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, h * 0.55, w * 0.55, h * 0.4), Qt::AlignCenter, QStringLiteral("VEXA"));
    return pixmap;
}

} // namespace

FinalOptionsPage::FinalOptionsPage() : ResultPage("frmLast", 7335, 6030, false)
{
    setWindowTitle(QStringLiteral("Final Options"));
    // Centred across when shown; the top stays at the designed 1800 twips.
    Session::keepDesignedTop(this);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(tw(360), tw(1080), tw(2655), tw(1815));
    picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    picture->setPixmap(slopePicture(picture->size()));
    auto button = [&](const char* name, const char* text, int top) {
        return makeButton(this, name, QString::fromLatin1(text),
                          QRect(tw(3240), tw(top), tw(3735), tw(495)));
    };
    addButton(PageButton::Back, button("cmdBack", "Back", 240));
    addButton(PageButton::Again, button("cmdAgain", "View Results Again", 960));
    addButton(PageButton::Save, button("cmdSave", "Save Results to Output File", 1680));
    addButton(PageButton::SaveDoc,
              button("cmdSaveDoc", "Save Input and Output As Text (*.doc) File", 2400));
    // The whole report in one document, with the other saves.
    addButton(PageButton::SavePdf, button("cmdSavePdf", "Save Results as PDF Report", 3120));
    addButton(PageButton::GoTo, button("cmdGoTo", "Go To Input File Preview", 3840));
    addButton(PageButton::Close, button("cmdClose", "Close Current File", 4560));
    addButton(PageButton::SaveDesign, button("cmdSaveDesign", "Save Design File", 5280));
}

} // namespace vexa
