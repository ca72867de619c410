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

constexpr Integer HauteurLigne = 18;
constexpr Integer GrilleX = 16, GrilleY = 64;
constexpr TGrilleExtraction Grille{360, 300, 16, 40, 1};

TQSbsSkinButton* Bouton(TWinControl* parent, Integer x, Integer y, Integer largeur, const std::string& cle, Integer tag) {
  auto* b = new TQSbsSkinButton(parent);
  b->SetParent(parent);
  b->SetBounds(x, y, largeur, 26);
  b->SetCaption(TraduireCle(cle));
  b->Tag = tag;
  return b;
}

}  // namespace

TCursor CurseurPinceauExtraction(bool occupe) { return TCursor(occupe ? 17 : 20); }

TTextesExtractionRessources TextesExtractionRessources(Byte genre) {
  switch (genre) {
    case GenreClasse: return {"EcrExtRsExtractionDiplomes", "EcrExtRsLimiterRechercheAuxClasses"};
    case GenreGroupe: return {"EcrExtRsExtractionRegroupements", "EcrExtRsLimiterRechercheAuxGroupes"};
    case GenreSalle: return {"EcrExtRsExtractionSalles", "EcrExtRsLimiterRechercheAuxSalles"};
    default: return {"EcrExtRsExtractionEnseignants", "EcrExtRsLimiterRechercheAuxProfs"};
  }
}

TFicheExtractionRessource::TFicheExtractionRessource(TComponent* owner, Byte genre)
    : TQSSkinFormArrondie(owner), genre_(genre) {
  const TTextesExtractionRessources textes = TextesExtractionRessources(genre_);
  SetPosition(poMainFormCenter);
  SetClientWidth(720);
  SetClientHeight(520);
  SetCaption(TraduireCle(textes.Titre));

  EnTeteExtraction(this, 16, 10, "EcrExtRsOccRessources", 300);
  BoutonOccupe = Bouton(this, 16, 32, 150, "EcrExtRsOccupees", 1);
  BoutonLibre = Bouton(this, 176, 32, 150, "EcrExtRsLibres", 0);
  BoutonOccupe->OnClick = [this](TObject*) { ChoisirPinceau(true); };
  BoutonLibre->OnClick = [this](TObject*) { ChoisirPinceau(false); };
  GrilleExtraction = CreerGrilleExtraction(
      this, GrilleX, GrilleY, Grille, [this] { DessinerGrille(); },
      [this](Integer cellule) { CommencerGlissement(cellule); },
      [this](Integer cellule) { PoursuivreGlissement(cellule); }, [this] { TerminerGlissement(); });

  DomaineExtraction = SemainesExtraction(this, 16, GrilleY + Grille.Hauteur + 8, 376, 52, true);
  DomaineExtraction->SetEnabled(false);

  // The family and its headings, not for groups.
  const bool familles = genre_ != GenreGroupe;
  LabelFamille = EnTeteExtraction(this, 400, 10, "EcrFamilFamilles", 300);
  ComboBoxFamille = ChoixFamillesExtraction(this, 400, 32, 300, GenreFamilleDeRessource(genre_));
  ComboBoxFamille->OnChange = [this](TObject*) { ChoisirFamille(ComboBoxFamille->ItemIndex()); };
  ListeSousFamille = ListeACocherExtraction(
      this, 400, 60, 300, 150, HauteurLigne, TraduireCle("SupConstRubriques1"),
      [this](Integer ligne) { return NomRubriqueExtraction(ligne, rubriques_); },
      [this](Integer ligne) {
        if (ligne == 1) return sansRubrique_;
        return ligne >= 2 && ligne <= Integer(rubriques_.size()) + 1 &&
               rubriquesChoisies_.count(rubriques_[std::size_t(ligne - 2)]) != 0;
      });
  SurClicLigneExtraction(ListeSousFamille, [this](Integer ligne) { BasculerRubrique(ligne); });
  for (TControl* c : std::initializer_list<TControl*>{LabelFamille, ComboBoxFamille, ListeSousFamille})
    c->SetVisible(familles);

  // The sites, for rooms when the establishment has sites.
  TSites* s = SitesInstance();
  const bool avecSites = genre_ == GenreSalle && s && s->AvecSites();
  if (avecSites)
    for (Integer r = 0; r < s->NombreSites(); ++r) sites_.push_back(s->SiteDeRang(r));
  ListeSite = ListeACocherExtraction(
      this, 400, 220, 300, 140, HauteurLigne, TraduireCle("EcrExtRessourceSites"),
      [this, s](Integer ligne) {
        return s && ligne >= 1 && ligne <= Integer(sites_.size()) ? s->NomSite(sites_[std::size_t(ligne - 1)]) : std::string();
      },
      [this](Integer ligne) {
        return ligne >= 1 && ligne <= Integer(sites_.size()) && sitesChoisis_.count(Integer(sites_[std::size_t(ligne - 1)])) != 0;
      });
  ListeSite->ActualiserNombreLignes(Integer(sites_.size()), 0, 1);
  SurClicLigneExtraction(ListeSite, [this](Integer ligne) { BasculerSite(ligne); });
  ListeSite->SetVisible(avecSites);

  // The owner, and for rooms the access.
  LibelleExtraction(this, 400, 372, 110, TraduireCle("SupConstPropriété_de4") + " :");
  proprietaires_ = ChoixCodesUtilisateurs(false);
  ComboBoxProprietaire = ChoixCodesExtraction(this, 514, 369, 80, proprietaires_);
  TLabel* labelAcces = LibelleExtraction(this, 400, 398, 110, TraduireCle("SupConstAccessible_à3") + " :");
  acces_ = ChoixCodesUtilisateurs(true);
  ComboBoxAcces = ChoixCodesExtraction(this, 514, 395, 80, acces_);
  labelAcces->SetVisible(genre_ == GenreSalle);
  ComboBoxAcces->SetVisible(genre_ == GenreSalle);
  DomaineExtraction->SetWidth(376);

  Integer y = GrilleY + Grille.Hauteur + 66;
  CBAvecParties = CaseExtraction(this, 16, y, 440, "EcrExtRsCBAvecParties");
  CBAvecParties->SetVisible(genre_ == GenreClasse);
  if (genre_ == GenreClasse) y += 22;
  BtnDepuisListeCrs = CaseExtraction(this, 16, y, 440, textes.Limite);
  y += 26;
  const TBoutonsExtraction boutons = BoutonsExtraction(this, y, 604, [this](Byte mode) { Extraire(mode); });
  BtnExtraire = boutons.Extraire;
  BtnAjouter = boutons.Ajouter;
  BtnEnlever = boutons.Enlever;
  BtnAnnuler = boutons.Annuler;
  SetClientHeight(y + 40);
  ChoisirPinceau(true);
  ChoisirFamille(0);
}

Integer TFicheExtractionRessource::PasParJour() const { return std::max<Integer>(1, PlacesParJour()); }

void TFicheExtractionRessource::ChoisirPinceau(bool occupe) {
  occupe_ = occupe;
  GrilleExtraction->SetCursor(CurseurPinceauExtraction(occupe));
  BoutonOccupe->Font()->SetStyle(occupe ? TFontStyles{fsBold} : TFontStyles{});
  BoutonLibre->Font()->SetStyle(occupe ? TFontStyles{} : TFontStyles{fsBold});
}

void TFicheExtractionRessource::CommencerGlissement(Integer cellule) {
  glissement_ = true;
  premiere_ = courante_ = cellule;
  copie_ = marques_;
  marques_ = PeindreMarquesExtraction(copie_, premiere_, courante_, PasParJour(), occupe_);
  GrilleExtraction->Invalidate();
}

void TFicheExtractionRessource::PoursuivreGlissement(Integer cellule) {
  if (!glissement_ || cellule == courante_) return;
  courante_ = cellule;
  marques_ = PeindreMarquesExtraction(copie_, premiere_, courante_, PasParJour(), occupe_);
  GrilleExtraction->Invalidate();
}

void TFicheExtractionRessource::TerminerGlissement() {
  glissement_ = false;
  DomaineExtraction->SetEnabled(!marques_.Occupees.empty() || !marques_.Libres.empty());
}

void TFicheExtractionRessource::ChoisirFamille(Integer rang) {
  rangFamille_ = std::max<Integer>(0, rang);
  if (ComboBoxFamille->ItemIndex() != rangFamille_) ComboBoxFamille->SetItemIndex(rangFamille_);
  rubriques_ = RubriquesFamilleExtraction(rangFamille_, GenreFamilleDeRessource(genre_), famille_);
  rubriquesChoisies_.clear();
  sansRubrique_ = false;
  ListeSousFamille->SetEnabled(famille_ != 0);
  ListeSousFamille->ActualiserNombreLignes(famille_ != 0 ? Integer(rubriques_.size()) + 1 : 0, 0, 1);
  ListeSousFamille->Liste()->Invalidate();
}

void TFicheExtractionRessource::BasculerRubrique(Integer ligne) {
  if (famille_ == 0 || !BasculerRubriqueExtraction(ligne, rubriques_, rubriquesChoisies_, sansRubrique_)) return;
  ListeSousFamille->Liste()->Invalidate();
}

void TFicheExtractionRessource::BasculerSite(Integer ligne) {
  if (ligne < 1 || ligne > Integer(sites_.size())) return;
  const Integer site = Integer(sites_[std::size_t(ligne - 1)]);
  if (!sitesChoisis_.erase(site)) sitesChoisis_.insert(site);
  ListeSite->Liste()->Invalidate();
}

TCriteresRessourcesExtraction TFicheExtractionRessource::Criteres(Byte mode) const {
  TCriteresRessourcesExtraction k;
  k.Genre = genre_;
  k.Mode = mode;
  k.Limiter = BtnDepuisListeCrs->Checked();
  if (const TQSSkinCustomDomaine* l = DomaineExtraction->Domaine(1)) k.Semaines = l->Domaine();
  k.Marques = marques_;
  k.Proprietaire = CodeChoisi(proprietaires_, ComboBoxProprietaire->ItemIndex());
  if (genre_ == GenreSalle) k.Acces = CodeChoisi(acces_, ComboBoxAcces->ItemIndex());
  if (!rubriquesChoisies_.empty() || sansRubrique_) {
    k.Famille = famille_;
    k.Rubriques = rubriquesChoisies_;
    k.SansRubrique = sansRubrique_;
  }
  k.Sites = sitesChoisis_;
  k.AvecParties = genre_ == GenreClasse && CBAvecParties->Checked();
  return k;
}

void TFicheExtractionRessource::Extraire(Byte mode) {
  for (TQSbsSkinButton* b : {BtnExtraire, BtnAjouter, BtnEnlever}) b->SetEnabled(false);
  const TCriteresRessourcesExtraction criteres = Criteres(mode);
  FairePatienter(TraduireCle("SupConstExtraction_en_cours_...7"),
                 [&criteres] { ExtraireRessourcesSelonCriteres(criteres); });
}

void TFicheExtractionRessource::DessinerGrille() {
  DessinerGrilleExtraction(GrilleExtraction->Canvas(), Grille, [this](Cardinal cellule) {
    return marques_.Occupees.count(cellule) ? TColor(0xFF0000)
           : marques_.Libres.count(cellule) ? TColor(0xFFFF00)
                                            : TColor(0xFFFFFF);
  });
}

void OuvrirExtractionRessources() {
  MontrerDialogueExtraction(true, [] {
    return NewForm<TFicheExtractionRessource>(Application, GenreDuTypeListe(Byte(TypeListeCourante)));
  });
}
