/*
 * Lays the printables of a report out in blocks on recorded pages. PreparerPages sets up the
 * target and the unit converter, creates the first page and runs MiseEnPage, which works out the
 * usable zone and calls Imprimer on each printable in turn. Imprimer asks for a block, has it
 * drawn and gives it back; opening a further page finishes the previous one with its header and
 * footer. The flow position and the single block bloc_ are shared, so a block must be given back
 * before another is requested or a page is opened.
 */
#include "print/framework/ImpressionMecanisme.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "database/Proprietes.h"
#include "framework/Traduction.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "print/framework/ImpressionCible.h"
#include "print/framework/ImpressionDessin.h"
#include "print/modele/CopiesParFeuille.h"
#include "ui/skin/dialogs/QSFichePatience.h"

const char* const TexteInterruptionImpression = "Interruption impression utilisateur";
const char* const TexteZoneImpressionTropPetite =
    "La zone d'impression déterminée par les paramètres d'impression (taille de police, marges ...) n'est pas "
    "suffisamment grande pour imprimer les grilles d'emplois du temps définies.";

namespace {

// Index 0 is the gap between columns, 1 the gap between rows; without gutters both are 0.
Integer Gouttiere(const TGouttieres* g, Integer indice) { return g ? g->EnPixels(indice) : 0; }

std::string DateMaintenant() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%d/%m/%Y %H:%M", &tm);
  return buf;
}

}  // namespace

// --- TBlocImpression -----------------------------------------------------------

void TBlocImpression::Initialiser(TCanvas* canevas, const TRect& r) {
  Canevas = canevas;
  Rect = r;
  HauteurReservee = 0;
  HauteurLigne = r.Height();
  LignesComptees = 0;
  HauteurUtilisee = 0;
  Colonnes = nullptr;
}

void TBlocImpression::DefinirColonnes(TColonnesImprimable* colonnes) {
  // The columns are spread over the block's width, so this must follow Initialiser, which also
  // drops the pointer without deleting the object.
  Colonnes = colonnes;
  if (colonnes) colonnes->DefinirLargeurTotale(Width());
}

void TBlocImpression::DefinirHauteurLigne(Integer h) { HauteurLigne = h == -1 ? HauteurRestante() : h; }

void TBlocImpression::RepartirLignes(Integer n) {
  if (n > 0) HauteurLigne = HauteurRestante() / n;
}

Integer TBlocImpression::NombreLignesRestantes() const {
  return HauteurLigne > 0 ? HauteurRestante() / HauteurLigne : 0;
}

bool TBlocImpression::Contient(const TRect& r) const {
  return r.Left >= Rect.Left && r.Right <= Rect.Right && r.Top >= Rect.Top && r.Bottom <= Rect.Bottom;
}

void TBlocImpression::AvancerLignes(Integer n, bool compter) {
  // With compter, row numbers go on from the top of the block; without it, numbering stays as
  // before the advance. After 3 rows of 20, the position 60 is row 3 in the first case and row 0
  // in the second.
  HauteurUtilisee += n * HauteurLigne;
  if (compter) LignesComptees += n;
}

void TBlocImpression::PasserALaReserve() {
  // Jumps to the band kept free at the bottom, whatever was used before, and makes it row 0: in a
  // block 200 high with 30 reserved, row 0 covers 170 to 200.
  HauteurUtilisee = Height() - HauteurReservee;
  LignesComptees = 0;
  HauteurLigne = HauteurReservee;
}

TRect TBlocImpression::RectangleLignes(Integer ligne, Integer colonne, Integer nbLignes, Integer nbColonnes) const {
  TRect r;
  r.Top = Rect.Top + HauteurUtilisee + (ligne - LignesComptees) * HauteurLigne;
  r.Bottom = r.Top + nbLignes * HauteurLigne;
  if (!Colonnes && colonne == 0 && nbColonnes == -1) {
    r.Left = Rect.Left;
    r.Right = Rect.Right;
  } else {
    r.Left = Rect.Left + (Colonnes ? Colonnes->PositionColonne(colonne) : 0);
    r.Right = nbColonnes < 0 || !Colonnes ? Rect.Right : Rect.Left + Colonnes->PositionColonne(colonne + nbColonnes);
  }
  return r;
}

TRect TBlocImpression::RectangleZone(Integer ligne1, Integer colonne1, Integer ligne2, Integer colonne2) const {
  return RectangleLignes(ligne1, colonne1, ligne2 - ligne1 + 1, colonne2 - colonne1 + 1);
}

TRect TBlocImpression::RectangleCellule(Integer ligne, Integer colonne) const {
  return RectangleLignes(ligne, colonne, 1, 1);
}

TRect TBlocImpression::RectangleLigne(Integer ligne, Integer nbLignes) const {
  return RectangleLignes(ligne, 0, nbLignes, -1);
}

void TBlocImpression::Encadrer(const TRect& r, Byte cotes) {
  if (cotes == 0) return;
  // A frame that leaves the block means that the content did not fit, so the printing stops before
  // anything is drawn. A call without sides is not tested.
  if (!Contient(r)) throw EExceptionImpressionAnnoncee(TexteZoneImpressionTropPetite);
  TDessinImp::Cadre(Canevas, r, cotes);
}

// --- TImprimable -----------------------------------------------------------------

TImprimable::TImprimable(TRapport* rapport) : rapport_(rapport), options_(std::make_unique<TOptionsImprimable>()) {
  if (rapport_) rapport_->AjouterImprimable(this);
}

TImprimable::~TImprimable() {
  Liberer();
  if (rapport_) rapport_->RetirerImprimable(this);
}

void TImprimable::DefinirOptions(std::unique_ptr<TOptionsImprimable> options) {
  if (options && options.get() != options_.get()) options_ = std::move(options);
}

void TImprimable::DimensionnerBloc(bool, bool, Byte& drapeaux, TSize& taille) {
  // The default is one block over the whole zone. BlocHauteurEntiere makes Imprimer keep its full
  // height instead of giving back the unused part.
  drapeaux = BlocHauteurEntiere;
  taille = rapport_->TailleBloc(1, 1, nullptr);
}

void TImprimable::DimensionsComplement(TBlocImpression&, Integer& hauteur, Integer& nombreLignes) {
  hauteur = 0;
  nombreLignes = 1;
}

void TImprimable::Initialiser() {
  rapport_->InitialiserProgression(0);
  Liberer();
}

bool TImprimable::RenvoisAImprimer() {
  if (!AvecRenvois() || options_->RenvoisSontDelegues) return false;
  switch (options_->GestionRenvois) {
    case impRenvoisSousBloc:
    case impRenvoisApresPage:
      return true;
    case impRenvoisCumulesALaFin:
      return EstTermine();
    default:
      return false;
  }
}

void TImprimable::LireProprietes(const TProprietes& p) {
  TypeValeurProp v;
  if (p.Chercher("OptionsImprimable", v) && v.Genre == tvProprietes)
    options_->LireProprietes(*ValeurPropEnProprietes(v));
}

void TImprimable::EcrireProprietes(TProprietes& p) const {
  auto* sous = new TProprietes;
  options_->EcrireProprietes(*sous);
  TypeValeurProp v;
  ProprietesEnValeurProp(sous, v);
  p.Ranger("OptionsImprimable", new TValeurProp(v), true);
}

bool TImprimable::NomDocument(Integer, std::string& nom) {
  nom.clear();
  return false;
}

// Each turn sizes a block, places it and draws either data or renvois in it; premier is set again
// with each page opened here. The loop ends when EstTermine is true and no renvois remain or they
// are delegated, so Suivant and ImprimerRenvois must move towards that state.
bool TImprimable::Imprimer() {
  bool premier = true, fait = true, modeRenvois = false, imprime = false;
  TBlocImpression* bloc = nullptr;
  TRapport& r = *rapport_;
  const TGouttieres* g = &options_->GouttieresBlocs;
  auto resteTravail = [&] { return !EstTermine() || (AvecRenvois() && !options_->RenvoisSontDelegues); };
  try {
    Initialiser();
    while (resteTravail()) {
      Byte drapeaux = 0;
      TSize taille;
      DimensionnerBloc(premier, modeRenvois, drapeaux, taille);
      // An item with nothing to show is passed over before any block is requested, so it takes no
      // room on the page.
      if ((drapeaux & BlocVide) && !modeRenvois && !EstTermine()) {
        fait = false;
        Suivant();
        continue;
      }
      bloc = r.DemanderBloc(g, taille, drapeaux & BlocNouvelleRangee);
      if (EstTermine() && premier && RenvoisAImprimer()) {
        if (bloc) r.RendreBloc(bloc, true);
        modeRenvois = true;
        DimensionnerBloc(premier, true, drapeaux, taille);
        bloc = r.DemanderBloc(g, taille, drapeaux & BlocNouvelleRangee);
      } else if (!premier && (!bloc || (drapeaux & BlocNouvellePage))) {
        // The block must be given back first, because NouvellePage can request one for the page
        // header and DemanderBloc throws while the lock is set. The size is then asked for again,
        // since premier and modeRenvois may have changed.
        if (bloc) r.RendreBloc(bloc, false);
        r.NouvellePage(false);
        premier = true;
        modeRenvois = RenvoisAImprimer();
        DimensionnerBloc(premier, modeRenvois, drapeaux, taille);
        bloc = r.DemanderBloc(g, taille, drapeaux & BlocNouvelleRangee);
      }
      if (!bloc) bloc = r.DemanderBloc(g, r.TailleBloc(1, 1, g), false);
      if (!bloc && !premier) {
        // The page holds blocks of another printable: a fresh page.
        r.NouvellePage(false);
        premier = true;
        bloc = r.DemanderBloc(g, r.TailleBloc(1, 1, g), false);
      }
      if (!bloc) throw EExceptionImpressionAnnoncee(TexteZoneImpressionTropPetite);
      bloc->Canevas->Font()->SetName(options_->Police.Nom);
      if (modeRenvois) {
        ImprimerRenvois(*bloc, !options_->EstRenvoisParBloc);
        fait = true;
      } else if (!EstTermine()) {
        fait = ImprimerBloc(*bloc, premier);
        // Suivant is called whether or not the block was drawn, so an item without output does not
        // come back.
        Suivant();
      } else {
        fait = true;
      }
      if (fait) {
        imprime = true;
        premier = false;
        // ValiderBloc lets the next row start under the height really used. An undrawn block is
        // cancelled below instead, and its place is used again.
        if (!(drapeaux & BlocHauteurEntiere)) r.ValiderBloc(*bloc);
        r.RendreBloc(bloc, false);
      } else {
        r.RendreBloc(bloc, true);
      }
    }
    if (!fait && premier && r.NombrePages() > 1) r.SupprimerDernierePage();
  } catch (...) {
    // The lock must not outlive the error, or the next DemanderBloc would throw.
    if (bloc) r.RendreBloc(bloc, false);
    throw;
  }
  return imprime;
}

void TImprimable::AppliquerMargesTexte(TRect& r) const {
  const TMarges& m = options_->MargesTexte;
  r.Right -= m.EnPixels(2);
  r.Left += m.EnPixels(0);
  // Margins wider than the rectangle leave it with no width, not a negative one; the height is
  // treated alike. The indices are 0 left, 1 top, 2 right, 3 bottom.
  r.Right = std::max(r.Right, r.Left);
  r.Top += m.EnPixels(1);
  r.Bottom -= m.EnPixels(3);
  r.Bottom = std::max(r.Bottom, r.Top);
}

Integer TImprimable::HauteurTexteAjustee(TCanvas* c, const TRect& r, const std::string& texte) const {
  TRect rr = r;
  AppliquerMargesTexte(rr);
  return TDessinImp::HauteurPoliceAjustee(c, rr, texte);
}

void TImprimable::EcrireTexte(TCanvas* c, const TRect& r, const std::string& texte, Byte alignH, Byte alignV,
                              bool couper, const std::string& suffixe) const {
  TRect rr = r;
  AppliquerMargesTexte(rr);
  TDessinImp::EcrireTexte(c, rr, texte, alignH, alignV, couper, suffixe);
}

void TImprimable::EcrireTexteAjuste(TCanvas* c, const TRect& r, const std::string& texte, Integer hauteurMin,
                                    Byte alignH, Byte alignV, bool couper, const std::string& suffixe) const {
  TRect rr = r;
  AppliquerMargesTexte(rr);
  TDessinImp::EcrireTexteAjuste(c, rr, texte, hauteurMin > 0 ? hauteurMin : options_->Police.TaillePixelsMin(),
                                alignH, alignV, couper, suffixe);
}

void TImprimable::EcrireTexteVerticalAjuste(TCanvas* c, const TRect& r, const std::string& texte, Integer hauteurMin,
                                            Byte alignH, Byte alignV, bool couper, const std::string& suffixe) const {
  TRect rr = r;
  AppliquerMargesTexte(rr);
  TDessinImp::EcrireTexteVerticalAjuste(c, rr, texte,
                                        hauteurMin > 0 ? hauteurMin : options_->Police.TaillePixelsMin(), alignH,
                                        alignV, couper, suffixe);
}

void TImprimable::ReduireRectangle(TRect& r, Extended ratio) {
  Integer dx = ArrondiEntierPair((1 - ratio) * r.Width() / 2);
  r.Left += dx;
  r.Right = std::max(r.Right - dx, r.Left);
  Integer dy = ArrondiEntierPair((1 - ratio) * r.Height() / 2);
  r.Top += dy;
  r.Bottom = std::max(r.Bottom - dy, r.Top);
}

void TImprimable::DefinirHauteurLigneTexte(TBlocImpression& bloc, Extended facteur) const {
  const TMarges& m = options_->MargesTexte;
  // Reads the canvas's font, so that must be set before. A font height of 12 with margins of 2 and
  // 2 gives 16, and a factor of 1.5 makes it 24; factors under 1 count as 1.
  Integer h = std::abs(bloc.Canevas->Font()->Height()) + m.EnPixels(1) + m.EnPixels(3);
  bloc.HauteurLigne = Integer(std::floor(std::max<Extended>(facteur, 1) * h + 0.5));
}

// --- TRapport ----------------------------------------------------------------------

TRapport::TRapport() : options_(std::make_unique<TOptionsRapport>()) { TexteDate = DateMaintenant; }

TRapport::~TRapport() {
  // Each printable still registered removes itself.
  while (!imprimables_.empty()) {
    TImprimable* i = imprimables_.back();
    imprimables_.pop_back();
    // The report owns its printables. Clearing rapport_ before the delete keeps their destructor
    // from calling RetirerImprimable on the list being emptied.
    i->rapport_ = nullptr;
    delete i;
  }
  canevasCopie_.reset();
  pageCopie_.reset();
  LibererPages(false);
  convertisseur_.reset();
}

void TRapport::DefinirOptions(std::unique_ptr<TOptionsRapport> options) {
  if (options) options_ = std::move(options);
}

void TRapport::AjouterImprimable(TImprimable* imprimable) {
  if (std::find(imprimables_.begin(), imprimables_.end(), imprimable) == imprimables_.end())
    imprimables_.push_back(imprimable);
}

void TRapport::RetirerImprimable(TImprimable* imprimable) {
  imprimables_.erase(std::remove(imprimables_.begin(), imprimables_.end(), imprimable), imprimables_.end());
  if (courant_ == imprimable) courant_ = nullptr;
}

TImprimable* TRapport::Imprimable(Integer i) const {
  return i >= 0 && i < NombreImprimables() ? imprimables_[i] : nullptr;
}

void TRapport::Preparer() {
  cible_->Preparer();
  LibererCanevas();
}

bool TRapport::ExecuterCible() { return cible_->Executer(); }
void TRapport::TerminerCible() { cible_->Terminer(); }

void TRapport::PreparerPages() {
  cible_->AppliquerParametresPeripherique();
  // The old scope is destroyed on its own line, because make_unique would otherwise build the new
  // one while the old is still alive. The converter comes after the device settings, as the target
  // creates it.
  convertisseur_.reset();
  convertisseur_ = std::make_unique<TPorteeConvertisseurUnitesImp>(cible_->CreerConvertisseurUnites());
  try {
    // The first page is only created here; DebutPage waits for MiseEnPage, which works out the
    // zone.
    NouvellePage(true);
    MiseEnPage();
  } catch (...) {
    Terminer();
    throw;
  }
}

void TRapport::Terminer() {
  canevasCopie_.reset();
  pageCopie_.reset();
  LibererPages(false);
  convertisseur_.reset();
  if (cible_) cible_->RestaurerPeripherique();
  courant_ = nullptr;
  if (cible_) cible_->Documents().Vider();
}

void TRapport::DefinirPlagePages(Integer premiere, Integer derniere) {
  cible_->Documents().PremierePage = premiere;
  cible_->Documents().DernierePage = derniere;
}

TMetafile* TRapport::Page(Integer n) const { return n >= 1 && n <= NombrePages() ? pages_[n - 1].get() : nullptr; }

TCanvas* TRapport::CanevasCourant() const {
  // With several copies per sheet the blocks are drawn on the copy; once ComposerFeuille has
  // dropped it, the same call gives the canvas of the sheet.
  if (canevasCopie_) return canevasCopie_.get();
  return canevas_.empty() ? nullptr : canevas_.back().get();
}

void TRapport::LibererPages(bool canevasSeulement) {
  canevas_.clear();
  if (!canevasSeulement) pages_.clear();
}

void TRapport::SupprimerDernierePage() {
  if (!canevas_.empty() && canevas_.size() == pages_.size()) canevas_.pop_back();
  if (!pages_.empty()) pages_.pop_back();
}

void TRapport::EnregistrerPagePNG(Integer n, TStream& flux) const {
  TMetafile* page = Page(n);
  if (!page) return;
  TConvertisseurUnitesImp c = ConvertisseurUnitesImp();
  TBitmap b;
  b.SetPixelFormat(pf32bit);
  b.SetSize(c.PixelsVersPixelsEcranX(page->Width()), c.PixelsVersPixelsEcranY(page->Height()));
  page->StretchDraw(b.Canvas(), {0, 0, b.Width(), b.Height()});
  TPngImage png;
  png.Assign(&b);
  png.SaveToStream(flux);
}

// Blocks run from left to right, then in a new row under the lowest one. In a zone 200 wide,
// blocks of 90 with a gap of 10 lie at 0 and 100; a third would end at 290 and opens a row. A null
// means that this size no longer fits: nothing is locked and the position is as before.
TBlocImpression* TRapport::DemanderBloc(const TGouttieres* g, TSize taille, bool nouvelleRangee) {
  if (verrou_) throw EExceptionImpression("Bloc verrouillé demandé pour impression");
  sauveX_ = positionX_;
  sauveHaut_ = hautLigne_;
  sauveBas_ = basLigne_;
  const Integer gh = Gouttiere(g, 0), gv = Gouttiere(g, 1);
  const Integer droiteZone = zone_.Left + zone_.Width, basZone = zone_.Top + zone_.Height;
  TRect r;
  r.Left = positionX_ + (positionX_ > zone_.Left ? gh : 0);
  r.Top = hautLigne_ + (hautLigne_ > zone_.Top ? gv : 0);
  r.Right = r.Left + taille.cx;
  r.Bottom = r.Top + taille.cy;
  if (!nouvelleRangee && r.Right <= droiteZone && r.Bottom <= basZone) {
    positionX_ = r.Right;
    basLigne_ = std::max(basLigne_, r.Bottom);
  } else {
    r.Left = zone_.Left;
    r.Top = basLigne_ + (basLigne_ > zone_.Top ? gv : 0);
    r.Right = r.Left + taille.cx;
    r.Bottom = r.Top + taille.cy;
    if (r.Right > droiteZone || r.Bottom > basZone) return nullptr;
    positionX_ = r.Right;
    // The gap is left out, because the next block of this row adds it again from hautLigne_.
    hautLigne_ = basLigne_;
    basLigne_ = r.Bottom;
  }
  TCanvas* c = CanevasCourant();
  if (c) c->SelectClipRegion(nullptr);
  bloc_.Initialiser(c, r);
  verrou_ = true;
  // The same object serves each request, so its contents are good only until the next one.
  return &bloc_;
}

void TRapport::RendreBloc(TBlocImpression*& bloc, bool annuler) {
  verrou_ = false;
  if (annuler) {
    positionX_ = sauveX_;
    hautLigne_ = sauveHaut_;
    basLigne_ = sauveBas_;
  }
  bloc = nullptr;
}

// The next row starts under what was used: a block at 100 that used 60 of its 200 pixels leaves
// basLigne_ at 160 instead of 300.
void TRapport::ValiderBloc(const TBlocImpression& bloc) { basLigne_ = bloc.Top() + bloc.HauteurUtilisee; }

TSize TRapport::TailleBlocDansZone(Integer colonnes, Integer rangees, const TGouttieres* g, TSize zone) {
  // Counts below 1 become 1, which also avoids a division by zero. A width of 210 in 3 columns
  // with gaps of 10 gives (210 - 20) / 3 = 63, rounded down so that the row fits.
  colonnes = std::max(1, colonnes);
  rangees = std::max(1, rangees);
  return {(zone.cx - Gouttiere(g, 0) * (colonnes - 1)) / colonnes, (zone.cy - Gouttiere(g, 1) * (rangees - 1)) / rangees};
}

TSize TRapport::TailleBloc(Integer colonnes, Integer rangees, const TGouttieres* g) const {
  return TailleBlocDansZone(colonnes, rangees, g, {zone_.Width, zone_.Height});
}

void TRapport::InitialiserFlux() {
  positionX_ = zone_.Left;
  hautLigne_ = basLigne_ = zone_.Top;
}

void TRapport::AjouterPage() {
  std::unique_ptr<TMetafile> page;
  std::unique_ptr<TCanvas> canevas;
  cible_->CreerPage(page, canevas);
  pages_.push_back(std::move(page));
  canevas_.push_back(std::move(canevas));
}

void TRapport::NouvellePage(bool premiere) {
  // Header and footer go on the old page while its canvas is still the current one.
  if (!pages_.empty() && !premiere) TerminerPage();
  AjouterPage();
  if (pages_.size() >= 2) DebutPage();
}

void TRapport::DebutPage() {
  if (options_->CopiesParFeuille >= 2) {
    canevasCopie_.reset();
    cible_->CreerPage(pageCopie_, canevasCopie_);
  }
  // A page header may have reduced zone_, so each page starts again from zonePage_.
  zone_ = zonePage_;
  InitialiserFlux();
  if (courant_) {
    TBlocImpression* b = DemanderBloc(nullptr, {zone_.Width, zone_.Height}, false);
    if (b) {
      TPoint origine{zone_.Left, zone_.Top};
      TSize taille{zone_.Width, zone_.Height};
      try {
        courant_->ImprimerEnTetePage(*b, origine, taille);
      } catch (...) {
        RendreBloc(b, false);
        throw;
      }
      // The page header gets the whole zone and returns what it leaves, where the flow restarts.
      // The block is not cancelled afterwards, since that would bring back the position saved in
      // the larger zone.
      zone_ = {origine.X, origine.Y, taille.cx, taille.cy};
      InitialiserFlux();
      RendreBloc(b, false);
    }
  }
}

void TRapport::TerminerPage() {
  cible_->EnregistrerPage(NombrePages());
  TCanvas* c = CanevasCourant();
  if (!c) return;
  TFont police;
  police.Assign(*c->Font());
  // The header and footer bands lie outside zonePage_, so a zone reduced by a page header must be
  // undone first.
  zone_ = zonePage_;
  const TOptionsRapport& o = *options_;
  if (!o.PoliceEntete.Nom.empty()) c->Font()->SetName(o.PoliceEntete.Nom);
  if (o.PoliceEntete.TailleSouhaitee > 0) c->Font()->SetHeight(-o.PoliceEntete.TaillePixels());
  c->Font()->SetColor(clBlack);
  c->Font()->SetStyle({});
  std::string droite;
  auto ajouter = [&](const std::string& partie) {
    if (partie.empty()) return;
    droite += (droite.empty() ? "" : " - ") + partie;
  };
  if (o.ImprimerDate && TexteDate) ajouter(TexteDate());
  if (o.ImprimerNumPage)
    ajouter(TraduireCle("ImpressionMecanismePage") + " " +
            std::to_string(cible_->Documents().NombrePagesDocumentCourant()));
  if (o.ImprimerNomBase) ajouter(o.NomBase);
  std::string gauche = o.ImprimerEtablissement ? o.NomEtablissement : std::string();
  const Integer hauteurEntete = o.MargesHautEtBas.EnPixels(1);
  TRect bande{zone_.Left, zone_.Top - hauteurEntete, zone_.Left + zone_.Width, zone_.Top};
  TDessinImp::EcrireGaucheDroite(c, bande, droite, gauche, o.PoliceEntete.TaillePixelsMin(), 0);

  // The footer lines, from the bottom of the footer band upwards.
  const Integer y = zone_.Top + zone_.Height + hauteurPied_;
  c->Font()->SetName(o.PolicePied.Nom);
  c->Font()->SetHeight(-ConvertisseurUnitesImp().PointsVersPixels(std::max<Integer>(o.PolicePied.TailleMin, 1)));
  c->Font()->SetColor(clBlack);
  // Rows are as high as the wished size while the text has the smallest one. With 3 rows of 20 and
  // y = 1000, the first covers 940 to 960 and the last ends at 1000.
  const Integer lh = o.PolicePied.TaillePixels();
  const Integer n = Integer(o.LignesPied.size());
  for (Integer i = 0; i < n; ++i) {
    TRect r{zone_.Left, y - (n - i) * lh, zone_.Left + zone_.Width, y - (n - i - 1) * lh};
    TDessinImp::EcrireTexte(c, r, o.LignesPied[i], 0, 2, true, ".");
  }
  c->Font()->Assign(police);
  // This comes last, because the copy must already hold its header and footer.
  ComposerFeuille();
}

void TRapport::ComposerFeuille() {
  if (!pageCopie_) return;
  TSize imprimable = cible_->DimensionsImprimables();
  zone_ = {0, 0, imprimable.cx, imprimable.cy};
  TSize cellule{imprimable.cx / colonnesFeuille_, imprimable.cy / rangeesFeuille_};
  InitialiserFlux();
  canevasCopie_.reset();  // the copy page is finished
  std::unique_ptr<TMetafile> copie = std::move(pageCopie_);
  // DemanderBloc ends the loop by returning null when the sheet is full: 2 columns and 2 rows give
  // 4 copies.
  while (TBlocImpression* b = DemanderBloc(nullptr, cellule, false)) {
    copie->Draw(b->Canevas, b->Left(), b->Top());
    RendreBloc(b, false);
  }
  zone_ = zonePage_;
}

void TRapport::MiseEnPage() {
  TOptionsRapport& o = *options_;
  TConvertisseurUnitesImp conv = ConvertisseurUnitesImp();
  // B1: band heights of 0 take the fonts' wished sizes, in pixels.
  if (o.MargesHautEtBas.Haut() == 0 || o.MargesHautEtBas.Bas() == 0) {
    o.MargesHautEtBas.SetHaut(o.PoliceEntete.TaillePixels());
    o.MargesHautEtBas.SetBas(o.PolicePied.TaillePixels());
    o.MargesHautEtBas.DefinirUnite(impPixel);
  }
  TSize physique = cible_->DimensionsPhysiques();
  largeurPapier_ = Integer(std::floor(conv.PixelsVersDixiemesMmX(physique.cx)));
  hauteurPapier_ = Integer(std::floor(conv.PixelsVersDixiemesMmY(physique.cy)));
  DispositionPages(o.CopiesParFeuille, o.Orientation, colonnesFeuille_, rangeesFeuille_);
  const Integer cw = physique.cx / colonnesFeuille_, ch = physique.cy / rangeesFeuille_;
  const Integer droite = o.Marges.EnPixels(2) / colonnesFeuille_, gauche = o.Marges.EnPixels(0) / colonnesFeuille_;
  const Integer haut = o.Marges.EnPixels(1) / rangeesFeuille_, bas = o.Marges.EnPixels(3) / rangeesFeuille_;
  const TMarges& mc = cible_->Options()->MargesMinimales;
  const Integer tl = mc.EnPixels(0), tt = mc.EnPixels(1), tr = mc.EnPixels(2), tb = mc.EnPixels(3);
  Integer dispoL = cw - std::max(droite, tr), dispoH = ch - std::max(bas, tb);
  // The least margin of the target comes off the wished one, and the larger of the two counts.
  // With a cell of 2400, margins of 200, tl = 50 and tr = 60, zone_.Left is 150 and the width 2400
  // - 200 - 50 - 150 = 2000.
  zone_.Left = std::max(gauche - tl, 0);
  zone_.Top = std::max(haut - tt, 0);
  dispoL -= tl + zone_.Left;
  dispoH -= tt + zone_.Top;
  zone_.Width = std::min(zone_.Width, dispoL);
  zone_.Height = std::min(zone_.Height, dispoH);
  // The footer band: its least height, or the footer lines at their wished size.
  hauteurPied_ = std::max(o.MargesHautEtBas.EnPixels(3), Integer(o.LignesPied.size()) * o.PolicePied.TaillePixels());
  const Integer hauteurEntete = o.MargesHautEtBas.EnPixels(1);
  zone_.Top += hauteurEntete;
  zone_.Height -= hauteurEntete + hauteurPied_;
  // A zone without surface cannot hold any block (margins wider than the page or its cell).
  if (zone_.Width <= 0 || zone_.Height <= 0) throw EExceptionImpressionAnnoncee(TexteZoneImpressionTropPetite);
  // zonePage_ is the reference that DebutPage, TerminerPage and ComposerFeuille go back to.
  zonePage_ = zone_;
  InitialiserFlux();
  bool imprime = false;
  for (std::size_t i = 0; i < imprimables_.size(); ++i) {
    courant_ = imprimables_[i];
    // The first page can begin only once courant_ is set, as that printable draws the page header.
    // The later ones go on from the present position.
    if (i == 0) DebutPage();
    if (courant_->Imprimer()) imprime = true;
  }
  if (!imprime) throw EExceptionImpressionAnnoncee(TraduireCle("ImpressionMecanismeAucuneDonneeAImprimer"));
  // NouvellePage finishes only the pages before it, so the last one is finished here.
  TerminerPage();
}

void TRapport::LireProprietes(const TProprietes& p) {
  TypeValeurProp v;
  if (p.Chercher("OptionsRapport", v) && v.Genre == tvProprietes) options_->LireProprietes(*ValeurPropEnProprietes(v));
  // The keys are numbered from 1 in the order of registration, so the printables must be
  // registered in the same order as when EcrireProprietes ran. A missing key leaves the options as
  // they are.
  for (std::size_t i = 0; i < imprimables_.size(); ++i)
    if (p.Chercher("Imprimable" + std::to_string(i + 1), v) && v.Genre == tvProprietes)
      imprimables_[i]->LireProprietes(*ValeurPropEnProprietes(v));
}

bool TRapport::EcrireProprietes(TProprietes& p) const {
  try {
    auto ranger = [&](const std::string& nom, TProprietes* sous) {
      TypeValeurProp v;
      ProprietesEnValeurProp(sous, v);
      p.Ranger(nom, new TValeurProp(v), true);
    };
    auto* o = new TProprietes;
    options_->EcrireProprietes(*o);
    ranger("OptionsRapport", o);
    for (std::size_t i = 0; i < imprimables_.size(); ++i) {
      auto* s = new TProprietes;
      imprimables_[i]->EcrireProprietes(*s);
      ranger("Imprimable" + std::to_string(i + 1), s);
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void TRapport::DispositionPages(Integer copies, Integer orientation, Integer& colonnes, Integer& rangees) const {
  DispositionCopiesParFeuille(copies, orientation, colonnes, rangees);
}

void TRapport::InitialiserProgression(Integer maximum) {
  if (!progression_) return;
  progression_->SetValeurMin(0);
  progression_->SetValeur(0);
  progression_->SetValeurMax(Cardinal(std::max(0, maximum)));
}

void TRapport::AvancerProgression() {
  if (!progression_) return;
  // The exception passes through Imprimer, which releases the block, and PreparerPages, which
  // frees the pages.
  if (progression_->Interrompu()) throw EExceptionImpressionInterruption(TexteInterruptionImpression);
  progression_->Avancer(1);
  // Lets pending user input be handled during the printing, so that an interruption can be seen by
  // a later call.
  if (Application) Application->ProcessMessages();
}

void TRapport::TexteProgression(const std::string& texte) {
  if (progression_) progression_->SetTexte(texte);
}

void TRapport::MasquerProgression() {
  if (progression_) progression_->Masquer();
}

void TRapport::AfficherProgression() {
  if (progression_) progression_->Afficher();
}
