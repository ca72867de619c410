// The resource extraction dialog (see the header).
#include "screens/courses/EcrExtractionRessources.h"

#include <algorithm>

#include "data/courses/FicheCours.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/Sites.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "ui/controls/Patience.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "screens/courses/ControlesExtraction.h"
#include "screens/courses/GenresControlesCours.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "viewmodel/courses/SupExtractionDialogue.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/PreparationDomaines.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/LibellesHeures.h"

using Dom = TypeDomaineHebdomadaire;

namespace {

// Extracts teachers, classes, groups or rooms by the occupancy painted on a week grid and by
// weeks, family headings, sites, owner and access. The kind given to the constructor chooses the
// texts and decides which criteria apply. The controls are built in two stages, because the last
// ones sit lower for classes, and AppliquerVue does nothing until the second stage has made
// CBAvecParties. A drag on the grid repaints from a copy of the marks taken at its start, and the
// view rules run again when it ends. Criteres gathers the painted marks, ticks and choices for
// Extraire, which passes them to the data layer.
constexpr Integer HauteurLigne = 18;
constexpr Integer GrilleX = 16, GrilleY = 64;
// The height also places what lies under the grid: the weeks start at 64 + 300 + 8 = 372 and the
// first check box at 64 + 300 + 66 = 430. The right-hand column has fixed positions and does not
// follow.
constexpr TGrilleExtraction Grille{360, 300, 16, 40, 1};

// The brushes over the week grid, the weeks, the family and its headings,
// the sites, the owner and the access.
const TDescriptionControle kControles[] = {
    {.Genre = kEnTeteExtraction, .X = 16, .Y = 10, .L = 300, .Legende = "EcrExtRsOccRessources"},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheExtractionRessource, BoutonOccupe)), .X = 16, .Y = 32, .L = 150,
     .H = 26, .Legende = "EcrExtRsOccupees"},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheExtractionRessource, BoutonLibre)), .X = 176, .Y = 32, .L = 150,
     .H = 26, .Legende = "EcrExtRsLibres"},
    {.Genre = kDessin, .Nom = SansNom(Q_MEMBRE(TFicheExtractionRessource, GrilleExtraction)), .X = GrilleX,
     .Y = GrilleY, .L = Grille.Largeur, .H = Grille.Hauteur},
    {.Genre = kObjetDomaine,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueExtractionRessource, TFicheExtractionRessource, DomaineExtraction)), .X = 16,
     .Y = GrilleY + Grille.Hauteur + 8, .L = 376, .H = 52},
    {.Genre = kEnTeteExtraction,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueExtractionRessource, TFicheExtractionRessource, LabelFamille)), .X = 400, .Y = 10,
     .L = 300, .Legende = "EcrFamilFamilles"},
    {.Genre = kCombo,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueExtractionRessource, TFicheExtractionRessource, ComboBoxFamille)), .X = 400,
     .Y = 32, .L = 300, .H = 21},
    {.Genre = kListeAEnTete,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueExtractionRessource, TFicheExtractionRessource, ListeSousFamille)), .X = 400,
     .Y = 60, .L = 300, .H = 150, .Option = HauteurLigne},
    {.Genre = kListeAEnTete,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueExtractionRessource, TFicheExtractionRessource, ListeSite)), .X = 400, .Y = 220,
     .L = 300, .H = 140, .Option = HauteurLigne},
    {.Genre = kLibelle, .X = 400, .Y = 372, .L = 110, .H = 15, .Legende = "SupConstPropriété_de4", .Texte = " :"},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheExtractionRessource, ComboBoxProprietaire)), .X = 514, .Y = 369,
     .L = 80, .H = 21},
    {.Genre = kLibelle, .Nom = SansNom(Q_LIE_MEMBRE(TVueExtractionRessource, TFicheExtractionRessource, LabelAcces)), .X = 400, .Y = 398, .L = 110,
     .H = 15, .Legende = "SupConstAccessible_à3", .Texte = " :"},
    {.Genre = kCombo, .Nom = SansNom(Q_LIE_MEMBRE(TVueExtractionRessource, TFicheExtractionRessource, ComboBoxAcces)),
     .X = 514, .Y = 395, .L = 80, .H = 21},
};

}  // namespace

TCursor CurseurPinceauExtraction(bool occupe) { return TCursor(occupe ? 17 : 20); }

TTextesExtractionRessources TextesExtractionRessources(Byte genre) {
  switch (genre) {
    case GenreClasse: return {"EcrExtRsExtractionDiplomes", "EcrExtRsLimiterRechercheAuxClasses"};
    case GenreGroupe: return {"EcrExtRsExtractionRegroupements", "EcrExtRsLimiterRechercheAuxGroupes"};
    case GenreSalle: return {"EcrExtRsExtractionSalles", "EcrExtRsLimiterRechercheAuxSalles"};
    // Teachers are the default, so a kind not listed above gets their texts too.
    default: return {"EcrExtRsExtractionEnseignants", "EcrExtRsLimiterRechercheAuxProfs"};
  }
}

TFicheExtractionRessource::TFicheExtractionRessource(TComponent* owner, Byte genre)
    : TQSSkinFormArrondie(owner), genre_(genre) {
  // Kept for the whole constructor: the title is used at once, the limit's caption when the second
  // table is built.
  const TTextesExtractionRessources textes = TextesExtractionRessources(genre_);
  SetPosition(poMainFormCenter);
  SetClientWidth(720);
  SetClientHeight(520);
  SetCaption(TraduireCle(textes.Titre));

  controles_.Construire(kControles);
  BoutonOccupe->Tag = 1;
  BoutonOccupe->OnClick = [this](TObject*) { ChoisirPinceau(true); };
  BoutonLibre->OnClick = [this](TObject*) { ChoisirPinceau(false); };
  BrancherGrilleExtraction(
      GrilleExtraction, Grille, [this] { DessinerGrille(); }, [this](Integer cellule) { CommencerGlissement(cellule); },
      [this](Integer cellule) { PoursuivreGlissement(cellule); }, [this] { TerminerGlissement(); });

  PreparerSemainesExtraction(DomaineExtraction, true);

  // The family and its headings, not for groups.
  RemplirChoixFamillesExtraction(ComboBoxFamille, GenreFamilleDeRessource(genre_));
  ComboBoxFamille->OnChange = [this](TObject*) { ChoisirFamille(ComboBoxFamille->ItemIndex()); };
  ColonnesACocherExtraction(
      ListeSousFamille, TraduireCle("SupConstRubriques1"),
      [this](Integer ligne) { return NomRubriqueExtraction(ligne, rubriques_); },
      [this](Integer ligne) {
        // Row 1 has no entry in rubriques_; its tick is the separate flag.
        if (ligne == 1) return sansRubrique_;
        // The bounds are tested before the index is used, so a row past the end counts as
        // unticked. Row 4 reads rubriques_[2].
        return ligne >= 2 && ligne <= Integer(rubriques_.size()) + 1 &&
               rubriquesChoisies_.count(rubriques_[std::size_t(ligne - 2)]) != 0;
      });
  SurClicLigneExtraction(ListeSousFamille, [this](Integer ligne) { BasculerRubrique(ligne); });

  // The sites, for rooms when the establishment has sites.
  TSites* s = SitesInstance();
  // Without a sites object this is false, and the loop below does not touch the null pointer.
  avecSites_ = s && s->AvecSites();
  // For the other kinds sites_ stays empty, so the list gets 0 rows and BasculerSite refuses every
  // row; the criteria then carry no site.
  if (genre_ == GenreSalle && avecSites_)
    for (Integer r = 0; r < s->NombreSites(); ++r) sites_.push_back(s->SiteDeRang(r));
  ColonnesACocherExtraction(
      ListeSite, TraduireCle("EcrExtRessourceSites"),
      [this, s](Integer ligne) {
        // The pointer is captured when the dialog is built and used at later paints, so the sites
        // object must live at least as long as the list can be drawn. Null or a row out of range
        // gives an empty name.
        return s && ligne >= 1 && ligne <= Integer(sites_.size()) ? s->NomSite(sites_[std::size_t(ligne - 1)]) : std::string();
      },
      [this](Integer ligne) {
        return ligne >= 1 && ligne <= Integer(sites_.size()) && sitesChoisis_.count(Integer(sites_[std::size_t(ligne - 1)])) != 0;
      });
  ListeSite->ActualiserNombreLignes(Integer(sites_.size()), 0, 1);
  SurClicLigneExtraction(ListeSite, [this](Integer ligne) { BasculerSite(ligne); });

  // The owner, and for rooms the access.
  proprietaires_ = ChoixCodesUtilisateurs(false);
  RemplirChoixCodesExtraction(ComboBoxProprietaire, proprietaires_);
  acces_ = ChoixCodesUtilisateurs(true);
  RemplirChoixCodesExtraction(ComboBoxAcces, acces_);
  DomaineExtraction->SetWidth(376);

  // The parts with a class, the limit to the extracted resources, the
  // buttons, lower with the parts.
  const Integer haut = GrilleY + Grille.Hauteur + 66, y = haut + (genre_ == GenreClasse ? 22 : 0);
  const TDescriptionControle limite[] = {
      {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueExtractionRessource, TFicheExtractionRessource, CBAvecParties)),
       .X = 16, .Y = haut, .L = 440, .H = 17, .Legende = "EcrExtRsCBAvecParties"},
      {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheExtractionRessource, BtnDepuisListeCrs)), .X = 16, .Y = y,
       .L = 440, .H = 17, .Legende = textes.Limite},
  };
  controles_.Construire(limite);
  // Must follow the first table and the computed y: the buttons start 26 below the limit box.
  controles_.Construire(LignesBoutonsExtraction(y + 26, 604, NomsBoutonsExtraction<TFicheExtractionRessource>()));
  BrancherBoutonsExtraction({BtnExtraire, BtnAjouter, BtnEnlever, BtnAnnuler}, [this](Byte mode) { Extraire(mode); });
  // Replaces the provisional height set at the top: 452 + 26 + 40 = 518 for a class, 430 + 26 + 40
  // = 496 otherwise.
  SetClientHeight(y + 26 + 40);
  ChoisirPinceau(true);
  // Has to come after the second table. It calls AppliquerVue, which returns at once while
  // CBAvecParties is null, so an earlier call would leave the view rules unapplied.
  ChoisirFamille(0);
}

// At least 1, so the painting helper is not given a day of 0 steps.
Integer TFicheExtractionRessource::PasParJour() const { return std::max<Integer>(1, PlacesParJour()); }

// Changes the brush for the painting that follows; marks already on the grid keep their kind. The
// bold caption and the cursor show which brush is active.
void TFicheExtractionRessource::ChoisirPinceau(bool occupe) {
  occupe_ = occupe;
  GrilleExtraction->SetCursor(CurseurPinceauExtraction(occupe));
  BoutonOccupe->Font()->SetStyle(occupe ? TFontStyles{fsBold} : TFontStyles{});
  BoutonLibre->Font()->SetStyle(occupe ? TFontStyles{} : TFontStyles{fsBold});
}

void TFicheExtractionRessource::CommencerGlissement(Integer cellule) {
  glissement_ = true;
  premiere_ = courante_ = cellule;
  // The marks as they were before the drag. Each step paints over this copy instead of the last
  // result, so a range that shrinks gives back what it had covered.
  copie_ = marques_;
  // First and current cell are equal here, so a press without any movement already paints.
  marques_ = PeindreMarquesExtraction(copie_, premiere_, courante_, PasParJour(), occupe_);
  GrilleExtraction->Invalidate();
}

void TFicheExtractionRessource::PoursuivreGlissement(Integer cellule) {
  // Moves outside a drag are ignored, and so are moves within the same cell, which would only
  // repaint the same range.
  if (!glissement_ || cellule == courante_) return;
  courante_ = cellule;
  // Dragging from cell 3 to 5 and back to 4 paints 3 to 4 over copie_, so cell 5 shows its earlier
  // mark again.
  marques_ = PeindreMarquesExtraction(copie_, premiere_, courante_, PasParJour(), occupe_);
  GrilleExtraction->Invalidate();
}

void TFicheExtractionRessource::TerminerGlissement() {
  glissement_ = false;
  // The marks decide Marquee, so the view is worked out once the range is final and not at each
  // move.
  AppliquerVue();
}

void TFicheExtractionRessource::AppliquerVue() {
  if (!CBAvecParties) return;  // not built yet
  // Marquee is true with a single cell marked, occupied or free. A combo box with one item holds
  // just the "no family" choice, hence the test for more than 1.
  controles_.Appliquer(VueExtractionRessource({.Genre = genre_,
                                               .AvecSites = avecSites_,
                                               .AvecFamilles = ComboBoxFamille->Items()->Count() > 1,
                                               .Famille = famille_,
                                               .Marquee = !marques_.Occupees.empty() || !marques_.Libres.empty(),
                                               .AvecParties = CBAvecParties->Checked()}));
}

void TFicheExtractionRessource::ChoisirFamille(Integer rang) {
  // An index of -1, nothing selected, is taken as rank 0.
  rangFamille_ = std::max<Integer>(0, rang);
  if (ComboBoxFamille->ItemIndex() != rangFamille_) ComboBoxFamille->SetItemIndex(rangFamille_);
  // Also writes the family's key into famille_. The view, the row count and the criteria use that
  // key and not the rank, so this must run before them.
  rubriques_ = RubriquesFamilleExtraction(rangFamille_, GenreFamilleDeRessource(genre_), famille_);
  // Headings ticked in the previous family mean nothing in the new one and must not reach the
  // criteria.
  rubriquesChoisies_.clear();
  sansRubrique_ = false;
  AppliquerVue();
  // Row 1 stands for the resources without a heading: 5 headings give 6 rows, and no family gives
  // none.
  ListeSousFamille->ActualiserNombreLignes(famille_ != 0 ? Integer(rubriques_.size()) + 1 : 0, 0, 1);
  ListeSousFamille->Liste()->Invalidate();
}

void TFicheExtractionRessource::BasculerRubrique(Integer ligne) {
  // The repaint is skipped when there is no family or when the helper reports that the row changed
  // nothing.
  if (famille_ == 0 || !BasculerRubriqueExtraction(ligne, rubriques_, rubriquesChoisies_, sansRubrique_)) return;
  ListeSousFamille->Liste()->Invalidate();
}

void TFicheExtractionRessource::BasculerSite(Integer ligne) {
  if (ligne < 1 || ligne > Integer(sites_.size())) return;
  const Integer site = Integer(sites_[std::size_t(ligne - 1)]);
  // erase returns 0 when the site was not ticked, and it is then inserted; a second click takes it
  // out again.
  if (!sitesChoisis_.erase(site)) sitesChoisis_.insert(site);
  ListeSite->Liste()->Invalidate();
}

TCriteresRessourcesExtraction TFicheExtractionRessource::Criteres(Byte mode) const {
  TCriteresRessourcesExtraction k;
  k.Genre = genre_;
  k.Mode = mode;
  k.Limiter = BtnDepuisListeCrs->Checked();
  // When there is no domain 1 the weeks keep the default value of the criteria.
  if (const TQSSkinCustomDomaine* l = DomaineExtraction->Domaine(1)) k.Semaines = l->Domaine();
  k.Marques = marques_;
  k.Proprietaire = CodeChoisi(proprietaires_, ComboBoxProprietaire->ItemIndex());
  // The access combo box is filled for every kind, but its choice is passed on for rooms alone.
  if (genre_ == GenreSalle) k.Acces = CodeChoisi(acces_, ComboBoxAcces->ItemIndex());
  // A family with no heading ticked is left out entirely, so choosing one in the combo box does
  // not by itself restrict the search.
  if (!rubriquesChoisies_.empty() || sansRubrique_) {
    k.Famille = famille_;
    k.Rubriques = rubriquesChoisies_;
    k.SansRubrique = sansRubrique_;
  }
  k.Sites = sitesChoisis_;
  // The kind is tested as well as the box, so a ticked box has no effect outside classes.
  k.AvecParties = genre_ == GenreClasse && CBAvecParties->Checked();
  return k;
}

void TFicheExtractionRessource::Extraire(Byte mode) {
  // All three actions are disabled first, so that a second one cannot be started during the wait.
  for (TQSbsSkinButton* b : {BtnExtraire, BtnAjouter, BtnEnlever}) b->SetEnabled(false);
  // The criteria are read before the wait window opens. The lambda refers to this local, so it has
  // to run before the method returns.
  const TCriteresRessourcesExtraction criteres = Criteres(mode);
  FairePatienter(TraduireCle("SupConstExtraction_en_cours_...7"),
                 [&criteres] { ExtraireRessourcesSelonCriteres(criteres); });
}

void TFicheExtractionRessource::DessinerGrille() {
  DessinerGrilleExtraction(GrilleExtraction->Canvas(), Grille, [this](Cardinal cellule) {
    // Occupied is tested first, so it would win for a cell found in both sets; a cell in neither
    // takes the last colour.
    return marques_.Occupees.count(cellule) ? TColor(0xFF0000)
           : marques_.Libres.count(cellule) ? TColor(0xFFFF00)
                                            : TColor(0xFFFFFF);
  });
}

void OuvrirExtractionRessources() {
  MontrerDialogueExtraction(true, [] {
    // The kind is fixed when the form is created, from the list shown at that moment; the dialog
    // does not follow a later change of list.
    return NewForm<TFicheExtractionRessource>(Application, GenreDuTypeListe(Byte(TypeListeCourante)));
  });
}
