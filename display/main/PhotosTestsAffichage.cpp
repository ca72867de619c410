#include "display/main/PhotosTestsAffichage.h"

#include <memory>
#include <system_error>

#include "platform/qt/Bitmaps.h"
#include "platform/qt/Controls.h"
#include "platform/qt/WidgetSet.h"

std::string NomPhoto(bool tout, const std::string& resolution, const std::string& mode, const std::string& chemin) {
  return std::string(tout ? "TOUT_" : "") + resolution + "-" + mode + "-" + chemin + ".BMP";
}

bool PhotographierFenetre(TWinControl* fenetre, const std::filesystem::path& fichier) {
  std::error_code ec;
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

std::string LigneEtatMenu(const std::string& chemin, const std::string& mode, const std::string& nom,
                          const std::string& libelle, bool visible, bool actif) {
  return chemin + "\\" + mode + "-" + nom + "/" + libelle + "/" + (visible ? "1" : "0") + "/" + (actif ? "1" : "0");
}
