#include "print/framework/InstallationImpression.h"

#include "grid/NotationGrille.h"
#include "print/framework/ImpressionDessin.h"

void InstallerImpression() {
  HauteurPoliceAjustee = [](TCanvas* canvas, const TRect& rectangle, const std::string& texte) {
    return TDessinImp::HauteurPoliceAjustee(canvas, rectangle, texte);
  };
}
