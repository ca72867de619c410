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
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "screens/courses/DonneesFichesCours.h"
#include "screens/courses/SupExtractionDialogue.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/PreparationDomaines.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"
#include "viewmodel/EtatListes.h"
#include "viewmodel/HotesAffichage.h"
#include "viewmodel/LibellesHeures.h"

using Dom = TypeDomaineHebdomadaire;

namespace {

constexpr Integer HauteurLigne = 18;
constexpr Integer GrilleX = 16, GrilleY = 64, GrilleLargeur = 360, GrilleHauteur = 300;
constexpr Integer EnteteGrille = 16, HeuresGrille = 40;

TQSSkinListe* ListeACocher(TWinControl* parent, Integer x, Integer y, Integer largeur, Integer hauteur,
                           const std::string& titre, std::function<std::string(Integer)> texte,
                           std::function<bool(Integer)> cochee) {
  auto* l = new TQSSkinListe(parent);
  l->SetParent(parent);
  l->SetBounds(x, y, largeur, hauteur);
  l->SetDefaultRowHeight(HauteurLigne);
  l->SetFixedRows(1);
  l->SetFixedCols(0);
  l->SetOWKOptions(TOWKOptions{});
  l->Liste()->AjouterColonne(
      "Coche", 20, nullptr, nullptr,
      [l, cochee](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& r) {
        if (cochee(l->Liste()->LigneDonnee(row))) liste->Canvas()->TextRect(r, r.Left + 5, r.Top + 1, "X");
      },
      nullptr);
  l->Liste()->AjouterColonne(
      "Nom", largeur - 44,
      [titre](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& r) {
        liste->Canvas()->TextRect(r, r.Left + 2, r.Top + 1, titre);
      },
      nullptr,
      [l, texte](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& r) {
        liste->Canvas()->TextRect(r, r.Left + 2, r.Top + 1, texte(l->Liste()->LigneDonnee(row)));
      },
      nullptr);
  return l;
}

TQSbsSkinButton* Bouton(TWinControl* parent, Integer x, Integer y, Integer largeur, const std::string& cle, Integer tag) {
  auto* b = new TQSbsSkinButton(parent);
  b->SetParent(parent);
  b->SetBounds(x, y, largeur, 26);
  b->SetCaption(TraduireCle(cle));
  b->Tag = tag;
  return b;
}

TQSSkinCheckBox* Case(TWinControl* parent, Integer x, Integer y, const std::string& cle) {
  auto* c = new TQSSkinCheckBox(parent);
  c->SetParent(parent);
  c->SetBounds(x, y, 440, 17);
  c->SetCaption(TraduireCle(cle));
  return c;
}

}  // namespace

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

  auto* titre = new TLabel(this);
  titre->SetParent(this);
  titre->SetBounds(16, 10, 300, 15);
  titre->SetCaption(TraduireCle("EcrExtRsOccRessources"));
  titre->Font()->SetStyle({fsBold});
  BoutonOccupe = Bouton(this, 16, 32, 150, "EcrExtRsOccupees", 1);
  BoutonLibre = Bouton(this, 176, 32, 150, "EcrExtRsLibres", 0);
  BoutonOccupe->OnClick = [this](TObject*) { ChoisirPinceau(true); };
  BoutonLibre->OnClick = [this](TObject*) { ChoisirPinceau(false); };
  GrilleExtraction = new TPaintBox(this);
  GrilleExtraction->SetParent(this);
  GrilleExtraction->SetBounds(GrilleX, GrilleY, GrilleLargeur, GrilleHauteur);
  GrilleExtraction->OnPaint = [this](TObject*) { DessinerGrille(); };
  GrilleExtraction->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState, Integer x, Integer y) {
    if (b == mbLeft) CommencerGlissement(CelluleEnPosition(x, y));
  };
  GrilleExtraction->OnMouseMove = [this](TObject*, TShiftState, Integer x, Integer y) {
    if (glissement_) PoursuivreGlissement(CelluleEnPosition(x, y));
  };
  GrilleExtraction->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, Integer, Integer) { TerminerGlissement(); };

  DomaineExtraction = new TQSSkinObjetDomaine(this);
  DomaineExtraction->SetParent(this);
  DomaineExtraction->SetBounds(16, GrilleY + GrilleHauteur + 8, 376, 52);
  PreparerObjetDomaineEtEditeurs(1, DomaineExtraction, 20);
  if (ParametresBase()) DomaineExtraction->SetPremierJour(ParametresBase()->PremiereDate());
  if (TQSSkinCustomDomaine* l = DomaineExtraction->Domaine(1)) {
    l->SetLibelle(TraduireCle("SupConstPériode2"));
    l->SetDomaine(ParametresUtilisateur() ? ParametresUtilisateur()->Valeurs().DomaineTravail : Dom::Intervalle(1, 52));
    l->SetSemainesEnRelief(Dom::Intervalle(1, 52));
  }
  DomaineExtraction->SetEnabled(false);

  // The family and its headings, not for groups.
  const bool familles = genre_ != GenreGroupe;
  LabelFamille = new TLabel(this);
  LabelFamille->SetParent(this);
  LabelFamille->SetBounds(400, 10, 300, 15);
  LabelFamille->SetCaption(TraduireCle("EcrFamilFamilles"));
  LabelFamille->Font()->SetStyle({fsBold});
  ComboBoxFamille = new TQSbsSkinComboBox(this);
  ComboBoxFamille->SetParent(this);
  ComboBoxFamille->SetBounds(400, 32, 300, 21);
  ComboBoxFamille->Items()->Add("");
  PourChaqueFamilleDeGenre(GenreFamilleDeRessource(genre_), [this] {
    ComboBoxFamille->Items()->Add(LireChaineCourte(Familles()->Nom, LongueurNomFamille));
    return false;
  });
  ComboBoxFamille->SetItemIndex(0);
  ComboBoxFamille->SetEnabled(ComboBoxFamille->Items()->Count() > 1);
  ComboBoxFamille->OnChange = [this](TObject*) { ChoisirFamille(ComboBoxFamille->ItemIndex()); };
  ListeSousFamille = ListeACocher(
      this, 400, 60, 300, 150, TraduireCle("SupConstRubriques1"),
      [this](Integer ligne) -> std::string {
        if (ligne == 1) return TraduireCle("SupConstAucune1");
        if (ligne < 2 || ligne > Integer(rubriques_.size()) + 1) return {};
        TGardePosition garde(UniteSousFamilles);
        return XiLire(SousFamilles(), rubriques_[std::size_t(ligne - 2)])
                   ? LireChaineCourte(SousFamilles()->Nom, LongueurNomFamille)
                   : std::string();
      },
      [this](Integer ligne) {
        if (ligne == 1) return sansRubrique_;
        return ligne >= 2 && ligne <= Integer(rubriques_.size()) + 1 &&
               rubriquesChoisies_.count(rubriques_[std::size_t(ligne - 2)]) != 0;
      });
  ListeSousFamille->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, Integer x, Integer y) {
    const TListCoord c = ListeSousFamille->CelluleEnPosition(x, y, ListeSousFamille->CalculerDimensions());
    if (c.Y >= ListeSousFamille->FixedRows()) BasculerRubrique(ListeSousFamille->Liste()->LigneDonnee(c.Y));
  };
  for (TControl* c : std::initializer_list<TControl*>{LabelFamille, ComboBoxFamille, ListeSousFamille})
    c->SetVisible(familles);

  // The sites, for rooms when the establishment has sites.
  TSites* s = SitesInstance();
  const bool avecSites = genre_ == GenreSalle && s && s->AvecSites();
  if (avecSites)
    for (Integer r = 0; r < s->NombreSites(); ++r) sites_.push_back(s->SiteDeRang(r));
  ListeSite = ListeACocher(
      this, 400, 220, 300, 140, TraduireCle("EcrExtRessourceSites"),
      [this, s](Integer ligne) {
        return s && ligne >= 1 && ligne <= Integer(sites_.size()) ? s->NomSite(sites_[std::size_t(ligne - 1)]) : std::string();
      },
      [this](Integer ligne) {
        return ligne >= 1 && ligne <= Integer(sites_.size()) && sitesChoisis_.count(Integer(sites_[std::size_t(ligne - 1)])) != 0;
      });
  ListeSite->ActualiserNombreLignes(Integer(sites_.size()), 0, 1);
  ListeSite->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, Integer x, Integer y) {
    const TListCoord c = ListeSite->CelluleEnPosition(x, y, ListeSite->CalculerDimensions());
    if (c.Y >= ListeSite->FixedRows()) BasculerSite(ListeSite->Liste()->LigneDonnee(c.Y));
  };
  ListeSite->SetVisible(avecSites);

  // The owner, and for rooms the access.
  auto* labelProprietaire = new TLabel(this);
  labelProprietaire->SetParent(this);
  labelProprietaire->SetBounds(400, 372, 110, 15);
  labelProprietaire->SetCaption(TraduireCle("SupConstPropriété_de4") + " :");
  ComboBoxProprietaire = new TQSbsSkinComboBox(this);
  ComboBoxProprietaire->SetParent(this);
  ComboBoxProprietaire->SetBounds(514, 369, 80, 21);
  proprietaires_ = ChoixCodesUtilisateurs(false);
  for (const std::string& c : proprietaires_) ComboBoxProprietaire->Items()->Add(c);
  ComboBoxProprietaire->SetItemIndex(0);
  auto* labelAcces = new TLabel(this);
  labelAcces->SetParent(this);
  labelAcces->SetBounds(400, 398, 110, 15);
  labelAcces->SetCaption(TraduireCle("SupConstAccessible_à3") + " :");
  ComboBoxAcces = new TQSbsSkinComboBox(this);
  ComboBoxAcces->SetParent(this);
  ComboBoxAcces->SetBounds(514, 395, 80, 21);
  acces_ = ChoixCodesUtilisateurs(true);
  for (const std::string& c : acces_) ComboBoxAcces->Items()->Add(c);
  ComboBoxAcces->SetItemIndex(0);
  labelAcces->SetVisible(genre_ == GenreSalle);
  ComboBoxAcces->SetVisible(genre_ == GenreSalle);
  DomaineExtraction->SetWidth(376);

  Integer y = GrilleY + GrilleHauteur + 66;
  CBAvecParties = Case(this, 16, y, "EcrExtRsCBAvecParties");
  CBAvecParties->SetVisible(genre_ == GenreClasse);
  if (genre_ == GenreClasse) y += 22;
  BtnDepuisListeCrs = Case(this, 16, y, textes.Limite);
  y += 26;
  BtnExtraire = Bouton(this, 16, y, 100, "SupConstExtraire1", 0);
  BtnAjouter = Bouton(this, 126, y, 100, "SupConstAjouter", 1);
  BtnEnlever = Bouton(this, 236, y, 100, "SupConstEnlever1", 2);
  BtnAnnuler = Bouton(this, 604, y, 100, "SupConstAnnuler", -1);
  for (TQSbsSkinButton* b : {BtnExtraire, BtnAjouter, BtnEnlever}) {
    b->ModalResult = mrOk;
    b->OnClick = [this, mode = Byte(b->Tag)](TObject*) { Extraire(mode); };
  }
  BtnAnnuler->ModalResult = mrCancel;
  BtnAnnuler->Cancel = true;
  SetClientHeight(y + 40);
  ChoisirPinceau(true);
  ChoisirFamille(0);
}

Integer TFicheExtractionRessource::PasParJour() const { return std::max<Integer>(1, PlacesParJour()); }

Integer TFicheExtractionRessource::CelluleEnPosition(Integer x, Integer y) const {
  const Integer jours = std::max<Integer>(1, NombreJoursOuvresGlobal), pas = PasParJour();
  const Integer largeur = std::max<Integer>(1, (GrilleLargeur - HeuresGrille) / jours);
  const Integer hauteur = std::max<Integer>(1, (GrilleHauteur - EnteteGrille) / pas);
  const Integer colonne = std::clamp<Integer>((x - HeuresGrille) / largeur, 0, jours - 1);
  const Integer ligne = std::clamp<Integer>((y - EnteteGrille) / hauteur, 0, pas - 1);
  return ligne + colonne * pas;
}

void TFicheExtractionRessource::ChoisirPinceau(bool occupe) {
  occupe_ = occupe;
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
  famille_ = 0;
  rubriques_.clear();
  rubriquesChoisies_.clear();
  sansRubrique_ = false;
  if (rangFamille_ > 0) {
    TGardePosition garde(UniteFamilles);
    if (AllerFamilleDeRang(rangFamille_, GenreFamilleDeRessource(genre_))) {
      famille_ = UniteFamilles.Courant();
      PourChaqueSousFamille([this] {
        rubriques_.push_back(UniteSousFamilles.Courant());
        return false;
      });
    }
  }
  ListeSousFamille->SetEnabled(famille_ != 0);
  ListeSousFamille->ActualiserNombreLignes(famille_ != 0 ? Integer(rubriques_.size()) + 1 : 0, 0, 1);
  ListeSousFamille->Liste()->Invalidate();
}

void TFicheExtractionRessource::BasculerRubrique(Integer ligne) {
  if (famille_ == 0 || ligne < 1 || ligne > Integer(rubriques_.size()) + 1) return;
  if (ligne == 1) {
    sansRubrique_ = !sansRubrique_;
  } else {
    const Cardinal r = rubriques_[std::size_t(ligne - 2)];
    if (!rubriquesChoisies_.erase(r)) rubriquesChoisies_.insert(r);
  }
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
  ExtraireRessourcesSelonCriteres(Criteres(mode));
}

void TFicheExtractionRessource::DessinerGrille() {
  TCanvas* c = GrilleExtraction->Canvas();
  const Integer jours = std::max<Integer>(1, NombreJoursOuvresGlobal), pas = PasParJour();
  const Integer largeur = std::max<Integer>(1, (GrilleLargeur - HeuresGrille) / jours);
  const Integer hauteur = std::max<Integer>(1, (GrilleHauteur - EnteteGrille) / pas);
  c->Brush()->SetColor(TColor(0xF0F0F0));
  c->FillRect(TRect{0, 0, GrilleLargeur, GrilleHauteur});
  for (Integer j = 0; j < jours; ++j) {
    const Integer x = HeuresGrille + j * largeur;
    const Integer jour = ParametresBase() ? ParametresBase()->JourOuvreDeRang(j) : j;
    c->TextRect(TRect{x, 0, x + largeur, EnteteGrille}, x + 2, 1, NomDuJour(jour, false, true, false));
  }
  for (Integer s = 0; s < pas; ++s) {
    const Integer y = EnteteGrille + s * hauteur;
    c->Brush()->SetColor(TColor(0xF0F0F0));
    c->TextRect(TRect{0, y, HeuresGrille, y + hauteur}, 2, y, TexteLibelleHeure(LigneLibellesDebut, s));
    for (Integer j = 0; j < jours; ++j) {
      const Cardinal cellule = Cardinal(s + j * pas);
      const TColor couleur = marques_.Occupees.count(cellule)  ? TColor(0xFF0000)
                             : marques_.Libres.count(cellule) ? TColor(0xFFFF00)
                                                              : TColor(0xFFFFFF);
      c->Brush()->SetColor(couleur);
      c->Pen()->SetColor(TColor(0xC0C0C0));
      c->Rectangle(HeuresGrille + j * largeur, y, HeuresGrille + (j + 1) * largeur + 1, y + hauteur + 1);
    }
  }
}

void OuvrirExtractionRessources() {
  const Integer usage = UsageListesFiche();
  UsageListesFiche() = 3;
  ServicesHotesAffichage.MasquerFicheCours();
  if (DonneesFicheCours* k = DonneesFicheExtraction()) InitialiserFicheCours(Dom::Intervalle(1, 52), *k);
  auto* f = NewForm<TFicheExtractionRessource>(Application, GenreDuTypeListe(Byte(TypeListeCourante)));
  AppliquerDonneesSkin(f, 1);
  f->ShowModal();
  f->Free();
  UsageListesFiche() = usage == 3 ? 0 : usage;
}
