// The profiles page of the users administration window: the profiles
// list edited in its cells, the categories of the selected profile and the
// captioned group box of the selected category's rights.
#include <algorithm>
#include <array>
#include <vector>

#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "platform/qt/Canvas.h"
#include "screens/settings/users/FicheAffectationUtilisateurs.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/Saisies.h"

namespace {

// Cap on a rights box's height. Only the diplomas box for modification reaches it: ten check boxes
// at 17 and three labels at 17 below a top of 6 end at 227, and 24 more make 251, cut to 250.
constexpr Integer HauteurMaxGroupe = 250;
constexpr Integer HauteurBandeauTitre = TFicheAffectationUtilisateurs::HauteurBandeauTitre;
// The profiles list as wide as its two columns, its frame and its scroll
// bar; the rights' band right of it.
constexpr Integer LargeurListeProfils = 150 + 60 + 2 * EpaisseurCadreListe + EpaisseurAscenseurListe + 4;
// The 150 and 60 in the list's width repeat the column widths given to AjouterColonne in
// CreerPageProfils, so a column widened there must be widened here too. This left edge places the
// rights' title band, the categories list and, 170 further right, the group boxes.
constexpr Integer GaucheAutorisations = 8 + LargeurListeProfils + 10;

// The profiles page: the profiles list (its columns the code's), its title
// band, the rights' title band; the categories list and the rights' group
// boxes follow, made by the code.
const TDescriptionControle kPageProfils[] = {
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheAffectationUtilisateurs, ListeProfils)), .Parent = "OngletProfils",
     .X = 8, .Y = 8 + HauteurBandeauTitre + 4, .L = LargeurListeProfils,
     .H = TFicheAffectationUtilisateurs::HauteurPage - 16 - HauteurBandeauTitre - 4},
    {.Genre = kPanneauTitreSkin, .Nom = SansNom(Q_MEMBRE(TFicheAffectationUtilisateurs, TitreListeProfils)),
     .Parent = "OngletProfils", .X = 8, .Y = 8, .L = LargeurListeProfils, .H = HauteurBandeauTitre},
    {.Genre = kPanneauTitreSkin, .Nom = SansNom(Q_MEMBRE(TFicheAffectationUtilisateurs, PanelTitreAutorisations)),
     .Parent = "OngletProfils", .X = GaucheAutorisations, .Y = 8,
     .L = TFicheAffectationUtilisateurs::LargeurPage - GaucheAutorisations - 8, .H = HauteurBandeauTitre},
};

// The twelve group boxes of the rights: the category they show, for which
// kind of profile (consultation or not), their caption, and their rows in
// order: a right (byte), or a label (-1 the diplomas, -2 TD and options,
// -3 the students, -4 the room handling, -5 the explanation under it).
struct TGroupeDroitsDef {
  const char* Nom;
  // The category number, as in categories_ and categorieMemorisee_. It is not unique in the table:
  // 1 to 5 occur twice, once per value of Consultation, and only the pair of both fields names one
  // box.
  int Identite;
  bool Consultation;
  const char* Cle;
  // Rows from top to bottom. A value of 0 or more is both the index into the rights record and the
  // one given to CleDroit; a negative one only makes a label and gets no check box.
  std::vector<int> Lignes;
};
// An entry's place here is also its index in GroupesDroits and cases_, which CreerGroupesDroits
// fills in this order and AfficherDroits reads back. A right may stand in two boxes: 2, 3 and 4
// are under both rooms and courses, so a right alone does not identify a check box.
const std::array<TGroupeDroitsDef, 12>& GroupesDroitsDef() {
  static const std::array<TGroupeDroitsDef, 12> g{{
      {"GBAutorisationGeneraliteModif", 0, false, Q_CLE_TRADUCTION("SupConstAutorisationsGeneral"), {0, 33, 34, 35, 37}},
      {"GBAutorisationMatiereModif", 1, false, Q_CLE_TRADUCTION("SupConstAutorisationsMatiereModif"), {8, 12, 13, 14}},
      {"GBAutorisationProfModif", 2, false, Q_CLE_TRADUCTION("SupConstAutorisationsProfModif"), {9, 15, 16, 17}},
      {"GBAutorisationDiplomeModif", 3, false, Q_CLE_TRADUCTION("SupConstAutorisationsDiplomeModif"),
       {10, -1, 18, 19, 20, -2, 21, 22, 23, -3, 24, 25, 26}},
      {"GBAutorisationSalleModif", 4, false, Q_CLE_TRADUCTION("SupConstAutorisationsSalles"),
       {11, 27, 28, 29, -4, 2, 3, 4, -5}},
      {"GBAutorisationCoursModif", 5, false, Q_CLE_TRADUCTION("SupConstAutorisationsCoursModif"),
       {30, 31, 32, -4, 2, 3, 4, -5}},
      {"GBAutorisationCursusModif", 6, false, Q_CLE_TRADUCTION("SupConstAutorisationsCursusModif"), {38, 39, 40}},
      {"GBAutorisationMatiere", 1, true, Q_CLE_TRADUCTION("SupConstAutorisationsMatieres"), {8}},
      {"GBAutorisationProf", 2, true, Q_CLE_TRADUCTION("SupConstAutorisationsEnseignants"), {5, 6, 9}},
      {"GBAutorisationDiplome", 3, true, Q_CLE_TRADUCTION("SupConstAutorisationDiplomes"), {10}},
      {"GBAutorisationSalle", 4, true, Q_CLE_TRADUCTION("SupConstAutorisationsSalles"), {11, 36}},
      {"GBAutorisationCours", 5, true, Q_CLE_TRADUCTION("SupConstAutorisationsCours"), {7}},
  }};
  return g;
}

// The default case serves -5, and would also give the explanation's text to any new negative code
// that has no case of its own.
const char* CleLibelleGroupe(int ligne) {
  switch (ligne) {
    case -1: return "SupConstDiplomes2";
    case -2: return "SupConstTDEtOptions";
    case -3: return "EcrLstSelectionEleves";
    case -4: return "EcrListeProfilsUtilisateurGestionSallesCours";
    default: return "EcrListeProfilsUtilisateurExplication";
  }
}

// The caption key of a category of rights (identities 0 to 6) and of each
// right (byte of the rights record).
const char* CleCategorie(int identite, Byte genre) {
  static const char* const cles[] = {"SupConstGeneralites", "SupConstMatières2", "SupConstEnseignants1",
                                     "SupConstDiplomespartiesétudiants", "SupConstSalles1", "SupConstCours1",
                                     "SupConstCursusModules"};
  // The consultation box of category 3 holds the single right 10, while the modification one also
  // covers options and students, hence a caption of its own for the former.
  if (identite == 3 && genre == GenreGroupeConsultation) return "SupConstDiplomes2";
  return identite >= 0 && identite < 7 ? cles[identite] : "";
}

// The position in the table is the right's byte, so a key inserted in the middle would shift the
// captions of all the rights after it. The two empty keys belong to bytes that no group box lists.
const char* CleDroit(int octet) {
  static const char* const cles[NombreDroits] = {
      "SupConstActiverUsageExclusif", "", "SupConstReserverDesSallesEnCreantDesCours",
      "SupConstRechercherDesSallesPourLesCoursExistants", "SupConstGererLesSallesPourLesCoursProtégés",
      "SupConstConsulterLesEnseignants", "SupConstAccèderALeurOccupation", "SupConstConsulterLesCours",
      "SupConstConsulterLesServicesDesMatieres", "SupConstConsulterLesServicesDesEnseignants",
      "SupConstConsulterLesServicesDesDiplômes", "SupConstConsulterLesServicesDesSalles", "SupConstCreerDesMatieres",
      "SupConstSupprimerDesMatieres", "SupConstModifierDesMatieres", "SupConstCreerDesEnseignants",
      "SupConstSupprimerDesEnseignants", "SupConstModifierDesEnseignants", "SupConstCreerDesDiplomes",
      "SupConstSupprimerDesDiplomes", "SupConstModifierDesDiplomes", "SupConstCreerDesTDEtOptions",
      "SupConstSupprimerDesTDEtOptions", "SupConstModifierDesTD", "SupConstCreerDesEtudiants",
      "SupConstSupprimerDesEtudiants", "SupConstModifierDesEtudiants", "SupconstCreerDesSalles",
      "SupConstSupprimerDesSalles", "SupConstModifierDesSalles", "SupConstCréerDesCours", "SupConstSupprimerDesCours",
      "SupConstModifierDesCours", "SupConstLancerPlacementAuto", "EcrListeProfilsUtilisateursRepartirSalles",
      "SupConstActiverServiceWeb", "SupConstVisualiserLaRéservationDesSalles",
      "EcrListeProfilsUtilisateursEnvoiMails", "SupConstCréerDesCursusModules", "SupConstSupprimerDesCursusModules",
      "SupConstModifierDesCursusModules", ""};
  return octet >= 0 && octet < NombreDroits ? cles[octet] : "";
}


void TitreColonne(TOWKCustomList* l, TRect& rect, const char* cle) {
  l->Canvas()->Font()->SetStyle(TFontStyles{fsBold});
  DessinerTexteCellule(l->Canvas(), rect, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, TraduireCle(cle), 2);
}

// A cell's background: the selection, else white or, for what may not be
// changed, the list's line colour.
void FondCellule(TOWKCustomList* l, Integer donnee, TRect& rect, bool protegee) {
  TCanvas* c = l->Canvas();
  const bool choisie = l->LigneEstSelectionnee(donnee);
  // The selection wins over the protected colour, so a selected administration profile looks like
  // any other selected row.
  c->Brush()->SetColor(choisie ? l->CouleurSelection() : protegee ? CouleurLignesListe(l) : clWhite);
  c->FillRect(rect);
  // The font colour stays on the canvas for the text that follows, so a cell calls this function
  // before DessinerTexteCellule; white text is needed on the selection colour.
  c->Font()->SetColor(choisie ? clWhite : clBlack);
}

}  // namespace

// Runs once OngletProfils exists with its final width, as the controls are placed in it and the
// group boxes take their width from it. The described controls come first, then the profiles
// list's columns and handlers, then the categories list and the boxes.
void TFicheAffectationUtilisateurs::CreerPageProfils() {
  controles_.Construire(kPageProfils);
  ListeProfils->SetDefaultRowHeight(19);
  ListeProfils->Liste()->SupprimerColonnes();
  ListeProfils->SetFixedCols(0);
  ListeProfils->SetFixedRows(2);
  ListeProfils->SetScrollBars(ssVertical);
  ListeProfils->SetOWKOptions(TOWKOptions{AvecCreation, AvecSuppression, AvecModification});
  ListeProfils->SetLibelleCreationCourt(TraduireCle("SupConstNouveau1"));
  ListeProfils->SetLibelleCreationLong(TraduireCle("EcrListeProfilsUtilisateursCliquez"));
  auto titre = [](TOWKCustomList* l, Integer col, Integer, TListOWKDrawState, TRect& rect) {
    TitreColonne(l, rect, col == 0 ? "SupConstNom" : "SupConstType1");
  };
  auto cellule = [this](TOWKCustomList* l, Integer col, Integer row, TListOWKDrawState, TRect& rect) {
    const Integer donnee = l->LigneDonnee(row);
    const std::size_t i = std::size_t(donnee - 1);
    // ChercherProfilParNumero leaves the profile it finds current in the shared
    // GroupesUtilisateurs, which the lines below read. Painting a cell therefore moves that
    // current profile, and other code must search again before reading it.
    if (donnee < 1 || i >= profils_.size() || !ChercherProfilParNumero(profils_[i])) return;
    const Byte genre = GroupesUtilisateurs->Genre;
    // The administration profiles may not be changed: in the line colour.
    FondCellule(l, donnee, rect, genre == GenreGroupeAdministration);
    DessinerTexteCellule(l->Canvas(), rect, 3, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                         col == 0 ? GroupesUtilisateurs->Nom.Texte() : TexteGenreProfil(genre), 3);
  };
  TEditionColonne edition = [this](TOWKCustomList*, Integer col, Integer row, bool& continuer,
                                   TypeToucheDeValidation& touche) { EditerCelluleProfil(col, row, continuer, touche); };
  // The name must remain the first column: the titles, the cells and EditerCelluleProfil test col
  // == 0 for it and take any other column as the kind.
  ListeProfils->AjouterColonne("00", 150, titre, nullptr, cellule, edition);
  ListeProfils->AjouterColonne("01", 60, titre, nullptr, cellule, edition);
  ListeProfils->SetOrdreEditionColonne(ListeProfils->NumeroColonne("00"), 1);
  AideBandeau(TitreListeProfils, "MFicheProfilsUtilisation");
  TitreListeProfils->SetCaption(" " + TraduireCle("SupConstProfils_dutilisation2"));
  ListeProfils->SurSelection = [this](TObject*) { ListeProfilsSurSelection(); };
  ListeProfils->SurSuppression = [this](TObject*) { ListeProfilsSurSuppression(); };
  // Gives the profile's name whichever column is pointed at, and an empty text for a row that
  // holds no profile.
  ListeProfils->SurAccederInfoFantome = [this](TObject*, Integer, Integer row) -> std::string {
    const Integer donnee = ListeProfils->Liste()->LigneDonnee(row);
    const std::size_t i = std::size_t(donnee - 1);
    return donnee >= 1 && i < profils_.size() && ChercherProfilParNumero(profils_[i])
               ? GroupesUtilisateurs->Nom.Texte()
               : std::string();
  };

  const Integer x = GaucheAutorisations;
  AideBandeau(PanelTitreAutorisations, "MFicheProfil");
  ListeCategorie = new TQSSkinListe(this);
  ListeCategorie->SetParent(OngletProfils);
  ListeCategorie->SetDefaultRowHeight(19);
  ListeCategorie->Liste()->SupprimerColonnes();
  ListeCategorie->SetFixedCols(0);
  ListeCategorie->SetFixedRows(1);
  // No scroll bar is needed as the height set below is that of seven rows, one for each category
  // from 0 to 6. An eighth category would need more height or a bar.
  ListeCategorie->SetScrollBars(ssNone);
  ListeCategorie->AjouterColonne(
      "0", 132, [](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& rect) { TitreColonne(l, rect, "SupConstCategorie"); },
      nullptr,
      [this](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& rect) {
        const Integer donnee = l->LigneDonnee(row);
        const std::size_t i = std::size_t(donnee - 1);
        if (donnee < 1 || i >= categories_.size()) return;
        FondCellule(l, donnee, rect, false);
        const Cardinal numero = ProfilSelectionne();
        // The kind is looked up only because category 3 has two captions; 0 stands in when no
        // single profile is selected.
        const Byte genre = numero && ChercherProfilParNumero(numero) ? GroupesUtilisateurs->Genre : Byte(0);
        DessinerTexteCellule(l->Canvas(), rect, 3, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                             TraduireCle(CleCategorie(categories_[i], genre)), 3);
      },
      nullptr);
  ListeCategorie->SetBounds(x, 8 + HauteurBandeauTitre + 4, 160, ListeCategorie->HauteurPourLignes(7) + 4);
  ListeCategorie->SurSelection = [this](TObject*) { ListeCategorieSurSelection(); };
  // The boxes start 10 to the right of the 160 wide categories list and end 8 before the page's
  // right edge, from the page's width at this moment.
  CreerGroupesDroits(x + 170, 8 + HauteurBandeauTitre + 4, OngletProfils->Width() - (x + 170) - 8);
}

Cardinal TFicheAffectationUtilisateurs::ProfilSelectionne() const {
  // Several selected rows count as none, so the categories, the rights and the deletion only ever
  // act on one profile.
  if (ListeProfils->NombreLignesSelectionnees() != 1) return 0;
  const Integer ligne = ListeProfils->LigneSelectionnee(1);
  // List rows count from 1 and profils_ from 0. The range test covers a selected row that no
  // longer has an entry in profils_.
  return ligne >= 1 && ligne <= Integer(profils_.size()) ? profils_[std::size_t(ligne - 1)] : 0;
}

// Selects by number, not by row, so it can follow a rebuild of the list. A number that is not in
// profils_ leaves nothing selected, and the direct call at the end then hides the categories and
// the rights.
void TFicheAffectationUtilisateurs::SelectionnerProfil(Cardinal numero) {
  ListeProfils->ViderSelection();
  for (std::size_t i = 0; i < profils_.size(); ++i)
    if (profils_[i] == numero) ListeProfils->SelectionnerLigne(Integer(i) + 1);
  ListeProfilsSurSelection();
}

void TFicheAffectationUtilisateurs::ListeProfilsSurSelection() { AfficherCategories(); }

void TFicheAffectationUtilisateurs::EditerCelluleProfil(Integer col, Integer row, bool& continuer,
                                                       TypeToucheDeValidation& touche) {
  // Set before any return, so an entry ends with its own cell on every path and never goes on to
  // another one.
  continuer = false;
  touche = tvAucune;
  TOWKCustomList* l = ListeProfils->Liste();
  const bool creation = l->EstLigneCreation(row);
  const Integer donnee = l->LigneDonnee(row);
  const Cardinal numero = !creation && donnee >= 1 && donnee <= Integer(profils_.size())
                              ? profils_[std::size_t(donnee - 1)]
                              : 0;
  // With the creation line set apart, a number of 0 means a row without a profile: nothing to
  // edit.
  if (!creation && !numero) return;
  const bool superviseur = liste_.AdministrateurEstSuperviseur();
  Cardinal choisi = numero;
  if (col == 0) {
    std::string nom = numero && ChercherProfilParNumero(numero) ? GroupesUtilisateurs->Nom.Texte() : std::string();
    // An entry that is given up leaves here, before the rebuild, so the lists and the selection
    // stay as they were.
    if (!EditerCelluleListe(l, edtText, col, row, 32, true, true, ValiderSurTabulationOuRetour, touche, nom)) return;
    if (creation) {
      // The new profile is the current one right after its creation, so its number is read at
      // once, before Actualiser can move to another. After a refusal choisi stays 0 and nothing is
      // selected again.
      if (CreerProfil(nom, superviseur)) choisi = GroupesUtilisateurs->Numero;
    } else {
      RenommerProfil(numero, nom, superviseur);
    }
  } else if (!creation) {
    BasculerGenreProfil(numero, superviseur);
  }
  // The rebuild refills profils_, and a renamed profile may change rows in a list kept by name.
  // That is why the number is carried over it and not the row.
  Actualiser();
  if (choisi) SelectionnerProfil(choisi);
}

void TFicheAffectationUtilisateurs::ListeProfilsSurSuppression() {
  const Cardinal numero = ProfilSelectionne();
  if (!numero) return;
  SupprimerProfil(numero, liste_.AdministrateurEstSuperviseur());
  Actualiser();
  // Looks whether the profile is still there instead of relying on a result: if the deletion was
  // refused or declined, the profile is selected again.
  if (ChercherProfilParNumero(numero)) {
    SelectionnerProfil(numero);
  } else {
    // The deleted profile's row may now hold another profile, so the selection is emptied and the
    // right half of the page cleared with it.
    ListeProfils->ViderSelection();
    ListeProfilsSurSelection();
  }
}

void TFicheAffectationUtilisateurs::AfficherCategories() {
  categories_.clear();
  const Cardinal numero = ProfilSelectionne();
  Integer rang = -1;
  if (numero && ChercherProfilParNumero(numero)) {
    const Byte genre = GroupesUtilisateurs->Genre;
    categories_ = CategoriesDroits(genre);
    // The remembered category is replaced by one that suits this kind of profile, so a passage
    // through a profile of another kind can change what the next one opens on.
    categorieMemorisee_ = CategorieSelonGenre(categorieMemorisee_, genre);
    for (std::size_t i = 0; i < categories_.size(); ++i)
      if (categories_[i] == categorieMemorisee_) rang = Integer(i);
  }
  ListeCategorie->SetVisible(!categories_.empty());
  // The rows must exist before one is selected below. A rang of 0 selects row 1; a rang still at
  // -1 selects none.
  ListeCategorie->ActualiserNombreLignes(Integer(categories_.size()), 0, 0);
  ListeCategorie->ViderSelection();
  if (rang >= 0) ListeCategorie->SelectionnerLigne(rang + 1);
  ListeCategorie->Invalidate();
  // Comes last because AfficherDroits reads the row just selected through CategorieChoisie.
  AfficherDroits();
}

// Turns the list's row, counted from 1, into an index of categories_: row 3 gives 2, and no row or
// one past the end gives -1.
int TFicheAffectationUtilisateurs::CategorieChoisie() const {
  const Integer ligne = ListeCategorie->LigneSelectionnee(1);
  return ligne >= 1 && ligne <= Integer(categories_.size()) ? int(ligne) - 1 : -1;
}

// A rang out of range empties the selection: the title band still names the profile but no box is
// shown.
void TFicheAffectationUtilisateurs::ChoisirCategorie(int rang) {
  ListeCategorie->ViderSelection();
  if (rang >= 0 && rang < int(categories_.size())) ListeCategorie->SelectionnerLigne(rang + 1);
  ListeCategorieSurSelection();
}

void TFicheAffectationUtilisateurs::ListeCategorieSurSelection() {
  const int i = CategorieChoisie();
  // Kept only for a real row, so losing the selection does not lose the category to open for the
  // next profile.
  if (i >= 0) categorieMemorisee_ = categories_[std::size_t(i)];
  AfficherDroits();
}

// Makes the twelve boxes once, all hidden; AfficherDroits then only shows one and sets its states.
// The form owns the boxes and each box owns its labels and check boxes.
void TFicheAffectationUtilisateurs::CreerGroupesDroits(Integer x, Integer y, Integer largeur) {
  const auto& defs = GroupesDroitsDef();
  for (std::size_t g = 0; g < defs.size(); ++g) {
    auto* boite = new TQSSkinGroupBox(this);
    boite->SetParent(OngletProfils);
    boite->SetName(defs[g].Nom);
    boite->SetCaption(TraduireCle(defs[g].Cle));
    boite->SetVisible(false);
    Integer haut = 6;
    // Boxes of more than nine rows are set tighter. Only the diplomas one is, with thirteen rows;
    // at a step of 20 its content would end at 257 and be cut by the maximum height. 17 is also a
    // check box's height, so its rows touch without overlapping.
    const Integer pas = defs[g].Lignes.size() > 9 ? 17 : 20;
    for (int ligne : defs[g].Lignes) {
      if (ligne < 0) {
        auto* l = new TLabel(boite);
        l->SetParent(boite);
        l->SetTransparent(true);
        l->SetWordWrap(ligne == -5);
        // The explanation may wrap, so it gets twice the height of a one-line label.
        const Integer h = ligne == -5 ? 30 : 15;
        l->SetBounds(8, haut + 2, largeur - 20, h);
        if (ligne != -5) l->Font()->SetStyle(TFontStyles{fsBold});
        l->SetCaption(TraduireCle(CleLibelleGroupe(ligne)));
        haut += h + 2;
        continue;
      }
      auto* c = new TQSSkinCheckBox(boite);
      c->SetParent(boite);
      c->SetBounds(8, haut, largeur - 20, 17);
      c->SetCaption(" " + TraduireCle(CleDroit(ligne)));
      // The right and the pointer are captured by value, since both are loop variables gone by the
      // time of a click.
      c->OnClick = [this, ligne, c](TObject*) { CaseDroitClick(ligne, c); };
      cases_[g].emplace_back(ligne, c);
      haut += pas;
    }
    boite->SetBounds(x, y, largeur, std::min(HauteurMaxGroupe, haut + 24));
    GroupesDroits[g] = boite;
  }
}

// Searches the shown box alone, because a right such as 2 has one check box under rooms and
// another under courses, and only the shown one has up-to-date states.
TQSSkinCheckBox* TFicheAffectationUtilisateurs::CaseDroit(int octet) const {
  for (std::size_t g = 0; g < GroupesDroits.size(); ++g)
    if (GroupesDroits[g] == groupeAffiche_)
      for (const auto& [o, c] : cases_[g])
        if (o == octet) return c;
  return nullptr;
}

void TFicheAffectationUtilisateurs::AfficherDroits() {
  // Everything is reset before the first return, so whichever way the method ends early, no box of
  // the former profile or category stays visible and DroitsAffiches is empty. The boxes must have
  // been made by then.
  for (TQSSkinGroupBox* g : GroupesDroits) g->SetVisible(false);
  groupeAffiche_ = nullptr;
  droitsAffiches_.clear();
  const Cardinal numero = ProfilSelectionne();
  TypeDroitsUtilisateur droits{};
  if (!numero || !ChercherProfilParNumero(numero)) {
    PanelTitreAutorisations->SetCaption(" " + TraduireCle("EcrProfilsUtilisateursAutorisationsProfil"));
    return;
  }
  // Copied now because GroupesUtilisateurs is shared and a later search could make another profile
  // current.
  const Byte genre = GroupesUtilisateurs->Genre;
  PanelTitreAutorisations->SetCaption(" " + TraduireCle("EcrProfilsUtilisateursAutorisationsDuProfil") + " \"" +
                                 GroupesUtilisateurs->Nom.Texte() + "\" - " + TraduireCle("SupConstType1") + " " +
                                 TexteGenreProfil(genre));
  // The title band is already up to date here, so a profile without a chosen category is still
  // named above an empty area.
  if (CategorieChoisie() < 0 || !LireDroitsProfil(numero, droits)) return;
  const bool consultation = genre == GenreGroupeConsultation;
  const bool modifiables = DroitsProfilModifiables(liste_.AdministrateurEstSuperviseur());
  const auto& defs = GroupesDroitsDef();
  for (std::size_t g = 0; g < defs.size(); ++g) {
    // One entry at most passes. Category 4 gives rights 11 and 36 for a consultation profile, and
    // the nine-row rooms box for the other kinds; categories 0 and 6 have no consultation box and
    // would show none.
    if (defs[g].Identite != categorieMemorisee_ || defs[g].Consultation != consultation) continue;
    groupeAffiche_ = GroupesDroits[g];
    // While this is set CaseDroitClick returns at once, so filling the boxes cannot be taken for
    // clicks and written back to the profile.
    enAffichage_ = true;
    for (const auto& [octet, c] : cases_[g]) {
      droitsAffiches_.push_back(octet);
      c->SetCheckedSansNotification(droits[std::size_t(octet)] != 0);
      c->SetEnabled(CaseDroitActive(droits, octet, genre, modifiables));
    }
    enAffichage_ = false;
    groupeAffiche_->SetVisible(true);
  }
}

void TFicheAffectationUtilisateurs::CaseDroitClick(int octet, TQSSkinCheckBox* caseDroit) {
  if (enAffichage_) return;
  const Cardinal numero = ProfilSelectionne();
  if (numero) CocherDroitProfil(numero, octet, caseDroit->Checked(), liste_.AdministrateurEstSuperviseur());
  // Reads the rights again from the profile instead of trusting the clicked box: rights changed
  // along with this one are shown, and a tick that was not accepted goes back to its stored state.
  AfficherDroits();
}
