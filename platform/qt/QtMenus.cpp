// Pop-up menus shown as Qt menus.
#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <map>

#include "platform/qt/Ansi_p.h"
#include "platform/qt/Bitmaps_p.h"
#include "platform/qt/ImgList.h"
#include "platform/qt/Menus.h"
#include "platform/qt/QtWidgets_p.h"

namespace {

QIcon IconOf(TMenuItem* item, TCustomImageList* images) {
  if (images && item->ImageIndex >= 0 && item->ImageIndex < images->Count()) {
    TBitmap b;
    b.SetSize(images->Width(), images->Height());
    b.Canvas()->Brush()->SetColor(clFuchsia);
    b.Canvas()->FillRect({0, 0, images->Width(), images->Height()});
    images->Draw(b.Canvas(), 0, 0, item->ImageIndex, item->Enabled);
    b.Flush();
    QImage img = GraphicQImage(&b)->convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if ((img.pixel(x, y) & 0xFFFFFF) == 0xFF00FF) img.setPixel(x, y, 0);
    return QIcon(QPixmap::fromImage(img));
  }
  if (item->HasBitmap() && !item->Bitmap()->Empty()) {
    item->Bitmap()->Flush();
    return QIcon(QPixmap::fromImage(*GraphicQImage(item->Bitmap())));
  }
  return {};
}

void Build(QMenu* menu, TMenuItem* parent, TCustomImageList* images, std::map<QAction*, TMenuItem*>& map) {
  for (Integer i = 0; i < parent->Count(); ++i) {
    TMenuItem* item = parent->Items(i);
    if (!item->Visible) continue;
    if (item->IsLine()) {
      menu->addSeparator();
      continue;
    }
    QString text = AnsiToQ(item->Caption);
    if (item->ShortCut != scNone) text += QChar('\t') + AnsiToQ(ShortCutToText(item->ShortCut));
    if (item->Count() > 0) {
      QMenu* sub = menu->addMenu(IconOf(item, images), text);
      sub->setEnabled(item->Enabled);
      Build(sub, item, images, map);
      continue;
    }
    QAction* a = menu->addAction(IconOf(item, images), text);
    a->setEnabled(item->Enabled);
    if (item->Checked || item->AutoCheck || item->RadioItem) {
      a->setCheckable(true);
      a->setChecked(item->Checked);
    }
    if (item->Default) {
      QFont f = a->font();
      f.setBold(true);
      a->setFont(f);
    }
    map[a] = item;
  }
}

}  // namespace

TMenuItem* QtExecPopupMenu(TPopupMenu* menu, TPoint pos) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
  QMenu qm;
  std::map<QAction*, TMenuItem*> map;
  Build(&qm, menu->Items(), menu->Images, map);
  if (qm.isEmpty()) return nullptr;
  QPoint at(pos.X, pos.Y);
  if (menu->Alignment == paRight) at.rx() -= qm.sizeHint().width();
  if (menu->Alignment == paCenter) at.rx() -= qm.sizeHint().width() / 2;
  TComponentRef guard = menu->Ref();
  QAction* chosen = qm.exec(at);
  if (!guard || !chosen) return nullptr;
  auto it = map.find(chosen);
  return it == map.end() ? nullptr : it->second;
}
