/*
 * Serves the colour schemes from one constant table in which a row's position is its public index.
 * JeuCouleurs copies a row's colours and loads its name, NomJeuCouleurs loads the name alone, and
 * IndiceJeuCouleurs goes back from a name to its index by trying the names in turn.
 * CouleurNiveauJeu works on a scheme already obtained and turns a difference of levels into one of
 * its colours. Out-of-range indices are answered with empty values, not with an exception.
 */
#include "framework/JeuxCouleurs.h"

#include "platform/ResourceStrings.h"

namespace {

Q_RESOURCESTRING(QSConstantesCouleurGris, "Souris");
Q_RESOURCESTRING(QSConstantesCouleurArdoise, "Ardoise");
Q_RESOURCESTRING(QSConstantesCouleurTomette, "Tomette");
Q_RESOURCESTRING(QSConstantesCouleurOlive, "Olive");
Q_RESOURCESTRING(QSConstantesCouleurCaramel, "Caramel");
Q_RESOURCESTRING(QSConstantesCouleurIris, "Iris");
Q_RESOURCESTRING(QSConstantesCouleurMenthe, "Menthe");
Q_RESOURCESTRING(QSConstantesCouleurGivre, "Givré");
Q_RESOURCESTRING(QSConstantesCouleurViolette, "Violette");
Q_RESOURCESTRING(QSConstantesCouleurChocolat, "Chocolat");
Q_RESOURCESTRING(QSConstantesCouleurNoisette, "Noisette");
Q_RESOURCESTRING(QSConstantesCouleurAmande, "Amande");
Q_RESOURCESTRING(QSConstantesCouleurBonbon, "Bonbon");
Q_RESOURCESTRING(QSConstantesCouleurMauve, "Mauve");
Q_RESOURCESTRING(QSConstantesCouleurBleuet, "Bleuet");
Q_RESOURCESTRING(QSConstantesCouleurMandarine, "Mandarine");
Q_RESOURCESTRING(QSConstantesCouleurPrairie, "Prairie");
Q_RESOURCESTRING(QSConstantesCouleurFraise, "Fraise");
Q_RESOURCESTRING(QSConstantesCouleurChamois, "Chamois");
Q_RESOURCESTRING(QSConstantesCouleurBanquise, "Banquise");
Q_RESOURCESTRING(QSConstantesCouleurAzur, "Azur");

// The name is kept as a pointer to its resource, so the text is loaded at each request rather than
// fixed at start-up.
struct TJeuConstant {
  const TResourceString* Nom;
  std::array<TColor, NombreCouleursJeu> Couleurs;
};

// Row order must stay in step with the JeuCouleurs constants: Olive is row 3 and Azur row 20. A
// row missing at the end would still compile, leaving a null Nom that the name functions
// dereference. Blue is the high byte: 0x080899, the darkest colour of Fraise, is red 0x99 with
// 0x08 of green and of blue.
const TJeuConstant Jeux[NombreJeuxCouleurs] = {
    {&QSConstantesCouleurGris, {0xF2F2F2, 0xD9D9D9, 0xCCCCCC, 0xB3B3B3, 0x999999, 0x737373, 0x4D4D4D}},
    {&QSConstantesCouleurArdoise, {0xFFF0F1, 0xE5CFD1, 0xD6C3C5, 0xBBABAD, 0xA49395, 0x826B6D, 0x604F51}},
    {&QSConstantesCouleurTomette, {0xF2F4FF, 0xCED3F2, 0xB8BDE5, 0x8D96D9, 0x606BBF, 0x364199, 0x1D2773}},
    {&QSConstantesCouleurOlive, {0xE5FFFE, 0xC2F2F1, 0x8DD9D6, 0x66CCC9, 0x3EB3AF, 0x1C8C89, 0x0A6663}},
    {&QSConstantesCouleurCaramel, {0xF2F9FF, 0xCCE7FF, 0x8CC6FF, 0x66B2FF, 0x3D97F2, 0x1369BF, 0x004C99}},
    {&QSConstantesCouleurIris, {0xFFF4F2, 0xFADDD9, 0xF2BDB6, 0xF29D91, 0xCC7B70, 0xB35447, 0x8C362A}},
    {&QSConstantesCouleurMenthe, {0xF5FFF2, 0xD5F2CE, 0xC1E5B8, 0xA5D998, 0x7ABF69, 0x50993D, 0x327322}},
    {&QSConstantesCouleurGivre, {0xFFFCF2, 0xF2EACE, 0xE5DAAC, 0xD9C782, 0xBFAA56, 0x99842E, 0x736017}},
    {&QSConstantesCouleurViolette, {0xFFF2FA, 0xF9D8EC, 0xE5B8D4, 0xE5A1CB, 0xCC70A9, 0xA64280, 0x80265D}},
    {&QSConstantesCouleurChocolat, {0xF2F8FF, 0xCEDFF2, 0xA1BDE5, 0x7FA4D7, 0x5682BF, 0x2E5B99, 0x173D73}},
    {&QSConstantesCouleurNoisette, {0xE5F7FF, 0xC3DBE5, 0x8FBACC, 0x71AEC8, 0x4B8AA6, 0x1C617E, 0x014664}},
    {&QSConstantesCouleurAmande, {0xF2FFFB, 0xCFE5DF, 0xAAD1C6, 0x8CCCB8, 0x63A692, 0x367D68, 0x11644B}},
    {&QSConstantesCouleurBonbon, {0xF9F2FF, 0xE0CEF2, 0xD7B2FB, 0xC893FB, 0xAB63F1, 0x852CDE, 0x6600CC}},
    {&QSConstantesCouleurMauve, {0xFFF2FF, 0xEFCDEF, 0xDFA1DE, 0xD683D5, 0xBF60BE, 0xA41FA1, 0x870285}},
    {&QSConstantesCouleurBleuet, {0xFFF6F2, 0xFCD5C6, 0xFCB89E, 0xFEA380, 0xFB7743, 0xFC4B05, 0x993B00}},
    {&QSConstantesCouleurMandarine, {0xEDF5FF, 0xC8DEFC, 0xA1C7FB, 0x80B6FE, 0x4392FD, 0x0266EE, 0x0044CC}},
    {&QSConstantesCouleurPrairie, {0xE5FFE5, 0xC8EFC8, 0x8CD88C, 0x6DD06D, 0x36A836, 0x177317, 0x015901}},
    {&QSConstantesCouleurFraise, {0xF2F2FF, 0xDADAF2, 0xAAAAF2, 0x9999FA, 0x5555E7, 0x2525CC, 0x080899}},
    {&QSConstantesCouleurChamois, {0xEEFBFA, 0xD7EEED, 0xB2D7D6, 0x99CAC8, 0x7CB5B3, 0x619896, 0x517E7C}},
    {&QSConstantesCouleurBanquise, {0xFFF7E5, 0xE2D4B6, 0xE3CFA3, 0xE2C17A, 0xE3B44F, 0xB18525, 0xB07902}},
    {&QSConstantesCouleurAzur, {0xFFF2E6, 0xF3D8C2, 0xE6C1A1, 0xE6A873, 0xD4853F, 0xD37320, 0xD46300}},
};

}  // namespace

// The name is not consulted: a named scheme with seven zero colours still counts as empty.
bool TJeuxCouleurs::EstVide() const {
  for (TColor c : Couleurs)
    if (c != 0) return false;
  return true;
}

TJeuxCouleurs JeuCouleurs(Integer indice) {
  TJeuxCouleurs jeu;
  if (indice < 0 || indice >= NombreJeuxCouleurs) return jeu;
  jeu.Couleurs = Jeux[indice].Couleurs;
  jeu.Nom = LoadResString(*Jeux[indice].Nom);
  return jeu;
}

std::string NomJeuCouleurs(Integer indice) {
  if (indice < 0 || indice >= NombreJeuxCouleurs) return {};
  return LoadResString(*Jeux[indice].Nom);
}

// Each comparison loads the name in the language then in use, so a name kept from another language
// may answer -1.
Integer IndiceJeuCouleurs(const std::string& nom) {
  for (Integer i = 0; i < NombreJeuxCouleurs; ++i)
    if (NomJeuCouleurs(i) == nom) return i;
  return -1;
}

// With reference 3, level 1 gives a difference of 2 and so colour 4; level 3 gives 0 and level 4
// gives -1, both colour 0. Colours 1 and 3 are never chosen here, and a difference such as 5 or -2
// falls through to white.
TColor CouleurNiveauJeu(const TJeuxCouleurs& jeu, Integer niveau, Integer reference) {
  switch (reference - niveau) {
    case -1:
    case 0: return jeu.Couleurs[0];
    case 1: return jeu.Couleurs[2];
    case 2: return jeu.Couleurs[4];
    case 3: return jeu.Couleurs[5];
    case 4: return jeu.Couleurs[6];
    default: return TColor(0xFFFFFF);
  }
}
