/*
 * Holds the ready-made week sets and turns a menu choice into a row's new weeks, without drawing
 * anything. The tags put in the entries by MenuEdition and MenuDefinition are decoded by
 * AppliquerBouton, so the numbers on both sides must change together. AppliquerBouton modifies
 * neither the row nor the sets: it answers the new active part, which the caller merges with the
 * inert weeks. DisposerLignes is independent of the rest and only computes rectangles.
 */
#include "ui/skin/dialogs/ReglesObjetDomaine.h"

#include "framework/Traduction.h"
#include "platform/ResourceStrings.h"

namespace ReglesObjetDomaine {

namespace {

Q_RESOURCESTRING(RS_DomainePlein, "Plein");
Q_RESOURCESTRING(RS_DomaineVide, "Vide");
Q_RESOURCESTRING(RS_DomainePeriode1, "Période 1");
Q_RESOURCESTRING(RS_DomainePeriode2, "Période 2");
Q_RESOURCESTRING(RS_DomainePeriode3, "Période 3");
Q_RESOURCESTRING(RS_DomainePeriode4, "Période 4");
Q_RESOURCESTRING(RS_DomainePeriode5, "Période 5");

// Indexed by TypeBoutonDomaine, so the order here must follow that enumeration. The table keeps
// pointers, and the text is loaded when NomParDefaut is called.
const TResourceString* const kNoms[kNombreEnsembles] = {&RS_DomainePlein,    &RS_DomaineVide,     &RS_DomainePeriode1,
                                                        &RS_DomainePeriode2, &RS_DomainePeriode3, &RS_DomainePeriode4,
                                                        &RS_DomainePeriode5};

}  // namespace

// BoutonR gets no assignment: its set stays a default-built D7, the same value AppliquerBouton
// uses to empty a row.
TEnsemblesPrets::TEnsemblesPrets() {
  Ensembles[BoutonT] = D7::Intervalle(1, 52);
  Ensembles[BoutonP1] = D7::Intervalle(1, 13);
  Ensembles[BoutonP2] = D7::Intervalle(14, 26);
  Ensembles[BoutonP3] = D7::Intervalle(26, 39);  // week 26 is in periods 2 and 3
  Ensembles[BoutonP4] = D7::Intervalle(40, 52);
  Ensembles[BoutonP5] = D7::Intervalle(40, 52);
  for (Integer b = 0; b < kNombreEnsembles; ++b) Noms[b] = NomParDefaut(b);
}

std::string TEnsemblesPrets::NomParDefaut(Integer b) {
  return b >= 0 && b < kNombreEnsembles ? LoadResString(*kNoms[b]) : std::string();
}

void TEnsemblesPrets::SetNom(Integer b, const std::string& nom) {
  if (b < 0 || b >= kNombreEnsembles) return;
  Noms[b] = nom.empty() ? NomParDefaut(b) : nom;
}

// Sets are compared whole, so weeks 1..26 give an empty text although periods 1 and 2 cover them.
// With the default sets, 40..52 gives "Période 4, Période 5".
std::string TexteBoutonDomaine(const D7& domaine, const TEnsemblesPrets& prets) {
  if (domaine.EstVide()) return prets.Noms[BoutonR];
  std::string texte;
  for (Integer b = BoutonP1; b <= BoutonP5; ++b) {
    if (!(prets.Ensembles[b] == domaine)) continue;
    if (!texte.empty()) texte += ", ";
    texte += prets.Noms[b];
  }
  if (texte.empty() && domaine == prets.Ensembles[BoutonT]) texte = prets.Noms[BoutonT];
  return texte;
}

std::vector<TEntreeMenu> MenuEdition(const std::string& libelleLigne, const TEnsemblesPrets& prets, bool avecAjuster,
                                     const std::string& libelleSuivante) {
  std::vector<TEntreeMenu> menu;
  if (!libelleLigne.empty()) menu.push_back({libelleLigne, kTagSansAction, {}});
  std::vector<TEntreeMenu> ajouts, retraits;
  for (Integer b = BoutonP1; b <= BoutonP5; ++b) {
    // An empty set is left out of the three lists at once. Otherwise one set yields three tags:
    // BoutonP2 (3) gives 3 to assign, 10 to add and 17 to remove.
    if (prets.Ensembles[b].EstVide()) continue;
    menu.push_back({TraduireCle("QSSkinObjetDomaineAffectePeriode") + " " + prets.Noms[b], b, {}});
    ajouts.push_back({prets.Noms[b], b + kTagAjouter, {}});
    retraits.push_back({prets.Noms[b], b + kTagEnlever, {}});
  }
  menu.push_back({"-", kTagSansAction, {}});
  menu.push_back({TraduireCle("QSSkinObjetDomaineAjoutePeriode"), kTagSansAction, ajouts});
  menu.push_back({TraduireCle("QSSkinObjetDomaineEnlevePeriode"), kTagSansAction, retraits});
  menu.push_back({"-", kTagSansAction, {}});
  menu.push_back({TraduireCle("QSSkinObjetDomaineVider"), BoutonR, {}});
  menu.push_back({TraduireCle("QSSkinObjetDomaineRemplir"), BoutonT, {}});
  if (avecAjuster) menu.push_back({TraduireCle("QSSkinObjetDomaineAjuster") + " " + libelleSuivante, kTagAjuster, {}});
  return menu;
}

// Tags 3 to 5 are not set numbers here: each is the thinning cycle plus one, which AppliquerBouton
// undoes with tag - 1.
std::vector<TEntreeMenu> MenuDefinition() {
  return {{TraduireCle("QSSkinObjetDomaineRemplir"), 0, {}},
          {TraduireCle("QSSkinObjetDomaineVider"), 1, {}},
          {TraduireCle("QSSkinObjetDomaine1/2"), 3, {}},
          {TraduireCle("QSSkinObjetDomaine1/3"), 4, {}},
          {TraduireCle("QSSkinObjetDomaine1/4"), 5, {}}};
}

TResultatBouton AppliquerBouton(TypeOptionDomaine option, Integer tag, const TLigne& ligne,
                                const TEnsemblesPrets& prets) {
  TResultatBouton r;
  // Captions, separators and the adjusting entry stop here with Applique false; the adjusting
  // entry is left to the caller.
  if (tag < 0 || tag >= kTagAjuster) return r;
  r.Bouton = tag % kNombreEnsembles;
  r.Particulieres = ligne.Particulieres;
  D7 actuel = ReglesDomaine::DomaineEnRelief(ligne.Domaine, ligne.Relief);
  if (option == OdDefinition) {
    r.Nouveau = actuel;
    if (r.Bouton == BoutonT) r.Nouveau = D7::Intervalle(1, 52);
    else if (r.Bouton == BoutonR) r.Nouveau = D7();
    else if (!r.Nouveau.EstVide()) r.Nouveau = ReglesDomaine::EspacerSemaines(r.Nouveau, tag - 1);
    r.Applique = !(r.Nouveau == actuel);
    return r;
  }
  // Only active weeks can change: with 10..52 active, period 1 (1..13) comes down to 10..13.
  D7 p = prets.Ensembles[r.Bouton] * ligne.Relief;
  if (tag < kTagAjouter) {
    // Assigning clears the particular weeks over the whole active part, while adding or removing
    // clears them only on the weeks of p.
    r.Particulieres = ligne.Particulieres - ligne.Relief;
    r.Nouveau = p;
  } else {
    r.Particulieres = ligne.Particulieres - p;
    r.Nouveau = tag < kTagEnlever ? p + actuel : actuel - p;
  }
  // Particular weeks left over count as a change even when the active weeks stay the same.
  r.Applique = !r.Particulieres.EstVide() || !(r.Nouveau == actuel);
  return r;
}

std::vector<TPlaceLigne> DisposerLignes(Integer largeur, Integer hauteur, bool avecTraitSeparation,
                                        const std::vector<TLigneDisposee>& lignes) {
  std::vector<TPlaceLigne> places;
  if (lignes.empty()) return places;
  auto separateur = [&](const TLigneDisposee& l) { return avecTraitSeparation && l.SeparateurVisible; };
  Integer h = hauteur;
  for (const auto& l : lignes) {
    h -= l.HauteurInfosMois;
    if (separateur(l)) h -= l.HauteurSeparateur + 4;
  }
  // The height left after month bands and separators is shared equally. The division drops its
  // remainder, which stays free above the last row.
  h /= Integer(lignes.size());
  Integer s = 0;
  for (const auto& l : lignes) {
    // s is the height used from the bottom up. For a height of 100 and two rows, the first with a
    // separator of 1, h is 95 / 2 = 47: row 1 spans 48..95, its separator 97..98, and row 2 spans
    // 1..48.
    s += (separateur(l) ? l.HauteurSeparateur + 4 : 0) + h + l.HauteurInfosMois;
    TPlaceLigne p;
    Integer haut = hauteur - s;
    p.Ligne = TRect(0, haut, largeur - 1, haut + h + l.HauteurInfosMois);
    if (separateur(l)) p.Separateur = TRect(2, p.Ligne.Bottom + 2, 2 + (largeur - 1) - 6, p.Ligne.Bottom + 2 + l.HauteurSeparateur);
    places.push_back(p);
  }
  return places;
}

}  // namespace ReglesObjetDomaine
