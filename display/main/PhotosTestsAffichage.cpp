/*
 * Takes pictures of windows as 24-bit BMP files and formats the names and text lines that go with
 * them. FenetresMontrees supplies the visible forms that PhotographierFenetres can combine into
 * one picture, while PhotographierFenetre handles a single window. Both refuse an occupied path
 * and judge success by the file being there afterwards.
 */
#include "display/main/PhotosTestsAffichage.h"

#include <algorithm>
#include <memory>
#include <system_error>

#include "platform/qt/Bitmaps.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/WidgetSet.h"

std::string NomPhoto(bool tout, const std::string& resolution, const std::string& mode, const std::string& chemin) {
  // For example true, "1280", "M" and "P" give "TOUT_1280-M-P.BMP".
  return std::string(tout ? "TOUT_" : "") + resolution + "-" + mode + "-" + chemin + ".BMP";
}

bool PhotographierFenetre(TWinControl* fenetre, const std::filesystem::path& fichier) {
  std::error_code ec;
  // symlink_status does not follow links, so even a link to nothing counts as occupied. A status
  // that cannot be read also ends in false.
  if (!fenetre || std::filesystem::symlink_status(fichier, ec).type() != std::filesystem::file_type::not_found)
    return false;
  TWSHandle* poignee = HandleFromWnd(fenetre->Handle());
  if (!poignee) return false;
  auto image = std::make_unique<TBitmap>();
  image->SetPixelFormat(pf24bit);
  image->SetSize(fenetre->Width(), fenetre->Height());
  if (!poignee->PaintTo(*image)) return false;
  image->SaveToFile(fichier.string());
  return std::filesystem::exists(fichier, ec);
}

bool PhotographierFenetres(const std::vector<TWinControl*>& fenetres, const std::filesystem::path& fichier) {
  std::error_code ec;
  if (std::filesystem::symlink_status(fichier, ec).type() != std::filesystem::file_type::not_found) return false;
  TRect tout{0, 0, 0, 0};
  bool premier = true;
  for (TWinControl* f : fenetres) {
    if (!f || f->Width() <= 0 || f->Height() <= 0) continue;
    const TRect r{f->Left(), f->Top(), f->Left() + f->Width(), f->Top() + f->Height()};
    // Windows spanning (0,0)-(100,50) and (80,-20)-(200,40) give (0,-20)-(200,50), an image of 200
    // by 70; they are then drawn at (0,20) and (80,0).
    tout = premier ? r
                   : TRect{std::min(tout.Left, r.Left), std::min(tout.Top, r.Top), std::max(tout.Right, r.Right),
                           std::max(tout.Bottom, r.Bottom)};
    premier = false;
  }
  // Still true when no window had a usable size, so there is nothing to save.
  if (premier) return false;
  auto image = std::make_unique<TBitmap>();
  image->SetPixelFormat(pf24bit);
  image->SetSize(tout.Right - tout.Left, tout.Bottom - tout.Top);
  image->Canvas()->Brush()->SetColor(clWhite);
  image->Canvas()->FillRect(TRect{0, 0, image->Width(), image->Height()});
  for (TWinControl* f : fenetres) {
    TWSHandle* poignee = f ? HandleFromWnd(f->Handle()) : nullptr;
    if (!poignee || f->Width() <= 0 || f->Height() <= 0) continue;
    TBitmap piece;
    piece.SetPixelFormat(pf24bit);
    piece.SetSize(f->Width(), f->Height());
    // A window that fails to paint leaves its area as it was, and the file is still written.
    if (poignee->PaintTo(piece)) image->Canvas()->Draw(f->Left() - tout.Left, f->Top() - tout.Top, &piece);
  }
  image->SaveToFile(fichier.string());
  return std::filesystem::exists(fichier, ec);
}

std::vector<TWinControl*> FenetresMontrees() {
  std::vector<TWinControl*> f;
  if (!Screen) return f;
  for (Integer i = 0; i < Screen->FormCount(); ++i)
    if (TCustomForm* form = Screen->Forms(i); form && form->Visible()) f.push_back(form);
  return f;
}

std::string LigneEtatMenu(const std::string& chemin, const std::string& mode, const std::string& nom,
                          const std::string& libelle, bool visible, bool actif) {
  // Gives, for instance, "P\M-N/L/1/0" for a visible but disabled item.
  return chemin + "\\" + mode + "-" + nom + "/" + libelle + "/" + (visible ? "1" : "0") + "/" + (actif ? "1" : "0");
}
