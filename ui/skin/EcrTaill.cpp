/*
 * Classes sizes into steps and keeps the main window's current steps in globals.
 * CalculerTaillesEcran reads the installed window, updates those globals, then calls the hook
 * through ReorganiserAffichage. TailleAffichagePour is independent of them: it derives a record
 * from the width and height it is given.
 */
#include "ui/skin/EcrTaill.h"

namespace {
IEcranPrincipal* ecranPrincipal = nullptr;
}

TReorganiserAffichageHook ReorganiserAffichageHook;
std::array<Integer, 2> PasEcran{1, 1};
Byte IndexPasLargeur = 0;
std::array<Integer, 2> DimensionsEcran{0, 0};
std::array<Integer, 2> ZoneAffichage{0, 0};

const std::array<Integer, 8> SeuilsLargeur{1, 640, 800, 1024, 1152, 1280, 1600, 0};
const std::array<Integer, 8> SeuilsHauteur{1, 480, 600, 768, 964, 1024, 1200, 0};

const std::array<Integer, 9> HauteursLigneParPas{0, 19, 19, 19, 19, 19, 19, 19, 0};
const std::array<Integer, 9> TaillesPoliceParPas{0, 9, 9, 9, 9, 9, 9, 9, 0};

Integer IndicePas(const std::array<Integer, 8>& seuils, Integer valeur) {
  Integer pas = 1;
  Integer meilleur = 0;
  bool trouve = false;
  // The whole table is scanned. For 900 in SeuilsLargeur, 1, 640 and 800 each win in turn, giving
  // 3; the closing 0 then loses to 800. A negative value matches nothing and leaves 1.
  for (size_t i = 0; i < seuils.size(); ++i) {
    if (seuils[i] <= valeur && (!trouve || seuils[i] >= meilleur)) {
      pas = Integer(i) + 1;
      meilleur = seuils[i];
      trouve = true;
    }
  }
  return pas;
}

TypeTailleAffichage TailleAffichagePour(Integer largeur, Integer hauteur) {
  TypeTailleAffichage t;
  t.PasLargeur = Byte(IndicePas(SeuilsLargeur, largeur));
  t.PasHauteur = Byte(IndicePas(SeuilsHauteur, hauteur));
  t.IndiceLargeur = Byte(t.PasLargeur - 1);
  // The row height follows the height step, the font size the width step.
  t.HauteurLigne = HauteursLigneParPas[t.PasHauteur];
  t.TaillePolice = TaillesPoliceParPas[t.PasLargeur];
  return t;
}

void SetEcranPrincipal(IEcranPrincipal* ecran) { ecranPrincipal = ecran; }
IEcranPrincipal* EcranPrincipal() { return ecranPrincipal; }

void ReorganiserAffichage() {
  if (ReorganiserAffichageHook) ReorganiserAffichageHook();
}

Integer ClasserTaille(Integer taille, const std::array<Integer, 8>& seuils) {
  Integer pas = 0;
  // Stops at the closing 0 or the first larger threshold, so the table must ascend: 1100 in
  // SeuilsLargeur gives 4.
  for (size_t i = 0; i < seuils.size() && seuils[i] != 0 && seuils[i] <= taille; ++i) pas = Integer(i) + 1;
  return pas;
}

void CalculerTaillesEcran(bool forcer) {
  if (!ecranPrincipal) return;
  const Integer largeur = ecranPrincipal->LargeurClient();
  const Integer hauteur = ecranPrincipal->HauteurClient() - ecranPrincipal->HauteurPanneauOutils() -
                          ecranPrincipal->HauteurObjetDomaine() - 32;
  bool change = false;
  if (largeur != DimensionsEcran[0]) {
    if (Integer pas = ClasserTaille(largeur, SeuilsLargeur); pas > 0) {
      PasEcran[0] = pas;
      IndexPasLargeur = Byte(pas - 1);
    }
    // Recorded even when no step was found, so the same size does not count as a change next time.
    DimensionsEcran[0] = largeur;
    change = true;
  }
  if (hauteur != DimensionsEcran[1]) {
    if (Integer pas = ClasserTaille(hauteur, SeuilsHauteur); pas > 0) PasEcran[1] = pas;
    DimensionsEcran[1] = hauteur;
    ZoneAffichage[1] = hauteur - 10;
    change = true;
  }
  // Runs once, after both dimensions are stored, so the hook reads the new steps.
  if (forcer || change) ReorganiserAffichage();
}
