// The course detail dialogs (see the header).
#include "screens/courses/EcrDetailCours.h"

#include <algorithm>
#include <span>

#include "data/courses/CommandesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupSite.h"
#include "database/RecordStore.h"
#include "display/lists/FicheListeCours.h"
#include "viewmodel/lists/EditionListes.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Forms.h"
#include "screens/courses/GenresControlesCours.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/common/LibellesHeures.h"

namespace {

constexpr Integer HauteurLigne = 19;

// Each dialog: its list, then the close button below it.
const TDescriptionControle kDetailCours[] = {
    {.Genre = kListeAEnTete, .Nom = SansNom(Q_MEMBRE(TFicheDetailCours, ListeDetail)), .X = 8, .Y = 8, .L = 864,
     .H = 370, .Option = HauteurLigne},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheDetailCours, BtnFermer)), .X = 772, .Y = 386, .L = 100, .H = 26,
     .Legende = "SupConstFermer1"},
};
// In both tables the button ends flush with the list: 8 + 344 and 252 + 100 both give 352, 8 short
// of the client width of 360 the constructor sets. A change of width has to be made in all three
// places.
const TDescriptionControle kDetailPlaceCours[] = {
    {.Genre = kListeAEnTete, .Nom = SansNom(Q_MEMBRE(TFicheDetailPlaceCours, ListeDetail)), .X = 8, .Y = 8, .L = 344,
     .H = 330, .Option = HauteurLigne},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheDetailPlaceCours, BtnFermer)), .X = 252, .Y = 346, .L = 100,
     .H = 26, .Legende = "SupConstFermer1"},
};

// The list and the close button of a dialog built from its table (which
// stores them in the dialog's members), the button the escape.
void ConstruireDetail(TControlesNommes& controles, std::span<const TDescriptionControle> table,
                      TQSbsSkinButton* const& fermer) {
  // fermer is a reference to the dialog's member, still null when this function is called:
  // Construire fills it, so it must run before the two lines that use the button.
  controles.Construire(table);
  fermer->ModalResult = mrCancel;
  fermer->Cancel = true;
}

// A column whose heading is the key's text in bold, centred, and whose
// cells are the text given by `texte` for the data row (from 1).
template <typename F>
void AjouterColonne(TQSSkinListe* l, const std::string& nom, Integer largeur, const std::string& titre, F texte,
                    bool droite = false, std::function<bool(Integer)> gras = {}) {
  // The heading and cell functions run at each drawing, after this function has returned, so the
  // title and the text function are captured by value.
  const auto entete = [titre](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& rect) {
    TCanvas* c = liste->Canvas();
    c->Font()->SetStyle({fsBold});
    // Measured once bold is set, so the centring uses the drawn width: a text 40 wide in a column
    // of 100 starts at 30, while one of 120 would give -10 and is held at 2.
    c->TextRect(rect, rect.Left + std::max<Integer>(2, (rect.Right - rect.Left - c->TextWidth(titre)) / 2), rect.Top + 2,
                titre);
    c->Font()->SetStyle({});
  };
  const auto cellule = [l, texte, droite, gras](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState,
                                                TRect& rect) {
    // The list's row becomes a data row first, the number that texte and gras expect.
    const Integer ligne = l->Liste()->LigneDonnee(row);
    const std::string t = texte(ligne);
    TCanvas* c = liste->Canvas();
    const bool g = gras && gras(ligne);
    if (g) c->Font()->SetStyle({fsBold});
    // The bold style is already on here, so a right-aligned text is measured as it will be drawn
    // and ends 3 before the edge.
    const Integer x = droite ? rect.Right - 3 - c->TextWidth(t) : rect.Left + 3;
    c->TextRect(rect, x, rect.Top + 2, t);
    if (g) c->Font()->SetStyle({});
  };
  l->Liste()->AjouterColonne(nom, largeur, entete, nullptr, cellule, nullptr);
}

// 125 gives 2h05, the minutes padded to two digits; a negative count is shown as 0h00.
std::string TexteMinutes(Integer minutes) {
  const Integer m = std::max<Integer>(0, minutes);
  const std::string mm = std::to_string(m % 60);
  return std::to_string(m / 60) + "h" + (mm.size() < 2 ? "0" : "") + mm;
}

// The day and hours of a place for a duration.
std::string TextePlaceSeance(Cardinal place, Cardinal duree) {
  const Integer parJour = PlacesParJour();
  if (parJour <= 0 || !ParametresBase()) return {};
  // The remainder is the slot within the day. With 20 places a day, place 45 lasting 4 starts in
  // slot 5 and ends in slot 5 + 4 - 1 = 8, whose end label is the one shown. A duration of 0
  // counts as 1, so the end never falls before the start.
  const Integer creneau = Integer(place) % parJour;
  const Integer jour = ParametresBase()->JourDePlace(Integer(place));
  return NomDuJour(jour, false, true, false) + "   " + TraduireCle("SupConstDe") + " " +
         TexteLibelleHeure(LigneLibellesDebut, creneau) + " " + TraduireCle("SupConstà1") + " " +
         TexteLibelleHeure(LigneLibellesFin, creneau + std::max<Integer>(1, Integer(duree)) - 1);
}

}  // namespace

// --- the heading ---------------------------------------------------------------------------------

TFicheDetailCours::TFicheDetailCours(TComponent* owner, Cardinal rubrique, const TypeDomaineHebdomadaire& semaines,
                                     Cardinal professeur)
    : TQSSkinFormArrondie(owner), rubrique_(rubrique), professeur_(professeur), semaines_(semaines) {
  SetPosition(poMainFormCenter);
  SetClientWidth(880);
  SetClientHeight(420);
  std::string nom;
  {
    TGardePosition garde(UniteSousFamilles);
    if (SousFamilles() && XiLire(SousFamilles(), rubrique_)) nom = LireChaineCourte(SousFamilles()->Nom, LongueurNomFamille);
  }
  std::string titre = TraduireCle("EcrDetailCoursTitreFenetre") + nom + "'";
  if (professeur_ != 0)
    titre += " " + TraduireCle("EcrDetailCoursTitreFenetrePourLeProf") + NomCompletProfesseurNumero(professeur_, false, true) + "'";
  SetCaption(titre);
  // The rows are read before the columns and the row count are set, because the cells take their
  // text from lignes_.
  lignes_ = LignesDetailRubrique(rubrique_, semaines_, professeur_);
  ConstruireDetail(controles_, kDetailCours, BtnFermer);
  // Colonnes decides which columns appear and in what order; the table beneath supplies width and
  // heading. A key added to Colonnes alone would get no column at all. The seven widths add up to
  // 810, within the list's 864.
  for (const std::string& c : Colonnes()) {
    static const struct {
      const char* Nom;
      Integer Largeur;
      const char* Titre;
    } colonnes[] = {{"1", 60, "SupConstDurée2"}, {"0", 70, "EcrDetailCoursTitreCumulDureeCours"},
                    {"2", 130, "SupConstDate1"},  {"3", 110, "SupConstPlace1"},
                    {"7", 130, "SupConstMatière2"}, {"8", 200, "SupConstRessources10"},
                    {"10", 110, "SupConstSalles1"}};
    for (const auto& k : colonnes)
      if (c == k.Nom)
        AjouterColonne(ListeDetail, c, k.Largeur, TraduireCle(k.Titre),
                       [this, c](Integer ligne) { return TexteCellule(c, ligne); }, c == "0" || c == "1");
  }
  ListeDetail->ActualiserNombreLignes(Integer(lignes_.size()), 0, 1);
}

std::vector<std::string> TFicheDetailCours::Colonnes() const {
  std::vector<std::string> c = {"1", "0", "2", "3", "7"};
  if (professeur_ == 0) c.push_back("8");
  c.push_back("10");
  return c;
}

std::string TFicheDetailCours::TexteCellule(const std::string& colonne, Integer ligne) const {
  if (ligne < 1 || ligne > Integer(lignes_.size()) || !TableCours()) return {};
  const TLigneDetailRubrique& l = lignes_[std::size_t(ligne - 1)];
  // The minutes are held in the row itself, so this column is answered without reading the course.
  // The others go through LireCours, which makes the course the current one of TableCours, and the
  // guard must live until the text is built.
  if (colonne == "0") return TexteMinutes(l.Minutes);
  TGardeCours garde;
  if (!LireCours(l.Cours)) return {};
  if (colonne == "1") return TexteHeure(2 * Integer(TableCours()->Duree));
  if (colonne == "2") return LibelleDatesCours(semaines_);
  if (colonne == "3") return LibellePlaceCours(false);
  if (colonne == "7") {
    TGardePosition gardeMatiere(UniteMatieres);
    return TableMatieres() && XiLire(TableMatieres(), TableCours()->Matiere) ? LibelleMatiereCourante() : std::string();
  }
  if (colonne == "8") return LibelleRessourcesCours(semaines_, 0);
  if (colonne == "10") return LibelleSallesCours(semaines_, 0);
  return {};
}

// --- the sessions --------------------------------------------------------------------------------

TFicheDetailPlaceCours::TFicheDetailPlaceCours(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetClientWidth(360);
  SetClientHeight(380);
  SetCaption(TraduireCle("EcrDetailPlaceCoursTitreFenetre"));
  lignes_ = LignesSeances(CoursDetailDuCoursCourant());
  ConstruireDetail(controles_, kDetailPlaceCours, BtnFermer);
  AjouterColonne(ListeDetail, "1", 200, TraduireCle("SupConstJourEtHeure"),
                 [this](Integer ligne) { return TexteCellule("1", ligne); }, false,
                 [this](Integer ligne) { return ResumeEnGras(ligne); });
  AjouterColonne(ListeDetail, "2", 125, TraduireCle("SupConstDate1"),
                 [this](Integer ligne) { return TexteCellule("2", ligne); }, false,
                 [this](Integer ligne) { return ResumeEnGras(ligne); });
  ListeDetail->SurTrierColonnes = [this](TObject*, TypeTrisChanges) {
    const std::string nom = ListeDetail->NomColonneTri(1);
    Trier(nom == "1" ? 1 : 2);
  };
  // Needed even without a click on a heading: visibles_ is 0 until the first sort, and every cell
  // stays empty while it is.
  Trier(1);
}

void TFicheDetailPlaceCours::Trier(Integer colonne) {
  colonneTri_ = colonne == 1 ? 1 : 2;
  // TrierLignesSeances orders lignes_ and returns how many rows to show. That count, not the size
  // of the vector, bounds the rows read by TexteCellule and ResumeEnGras, so it has to change
  // together with the list's row count.
  visibles_ = TrierLignesSeances(lignes_, colonneTri_);
  ListeDetail->ActualiserNombreLignes(visibles_, 0, 1);
  ListeDetail->Liste()->Invalidate();
}

bool TFicheDetailPlaceCours::ResumeEnGras(Integer ligne) const {
  return ligne >= 1 && ligne <= visibles_ && lignes_[std::size_t(ligne - 1)].Resume;
}

std::string TFicheDetailPlaceCours::TexteCellule(const std::string& colonne, Integer ligne) const {
  if (ligne < 1 || ligne > visibles_) return {};
  const TLigneSeance& l = lignes_[std::size_t(ligne - 1)];
  // Column 1 is the same for summaries and sessions: the place if there is one, else the unplaced
  // text. In the other column a summary row gives its count, singular for 0 and 1, and a session
  // row its date.
  if (colonne == "1") return l.AvecPlace ? TextePlaceSeance(l.Place, l.Duree) : TraduireCle("SupConstNon_placé3");
  if (l.Resume) return std::to_string(l.Nombre) + " " + TraduireCle(l.Nombre < 2 ? "SupConstSeance" : "SupConstSeances");
  if (!ParametresBase()) return {};
  // The place gives only the day of the week; the session's own week number and the base's first
  // date complete it.
  const Integer jour = ParametresBase()->JourDePlace(Integer(l.Place));
  return FormatDateTime("dd mmmm yyyy", DateDuJourDeSemaineNumero(jour, l.Semaine, ParametresBase()->PremiereDate()));
}

// --- openers -------------------------------------------------------------------------------------

void AfficherDetailCoursRubrique(const std::string& valeur, const TypeDomaineHebdomadaire& semaines, Cardinal professeur) {
  Cardinal rubrique = 0;
  {
    // Both lookups move the families' positions, so the guards are confined to this block: they
    // end before the dialog opens, and the heading's number is kept in rubrique. An unknown family
    // or value returns from here without any window.
    TGardePosition garde(UniteFamilles);
    TGardePosition gardeValeurs(UniteSousFamilles);
    if (!AllerFamille(NomFamilleCFA, GF_Matiere) || !AllerSousFamille(valeur, UniteFamilles.Courant())) return;
    rubrique = UniteSousFamilles.Courant();
  }
  auto* f = NewForm<TFicheDetailCours>(Application, rubrique, semaines, professeur);
  AppliquerDonneesSkin(f, 1);
  f->ShowModal();
  f->Free();
}

void OuvrirDetailPlaceCours() {
  auto* f = NewForm<TFicheDetailPlaceCours>(Application);
  AppliquerDonneesSkin(f, 1);
  f->ShowModal();
  f->Free();
}

void InstallerDetailCours() {
  ServicesEditionListesDonnees.AfficherDetailCoursRubrique = AfficherDetailCoursRubrique;
  ServicesDialoguesListeCours.AfficherDetailPlace = OuvrirDetailPlaceCours;
}
void DesinstallerDetailCours() {
  ServicesEditionListesDonnees.AfficherDetailCoursRubrique = nullptr;
  ServicesDialoguesListeCours.AfficherDetailPlace = nullptr;
}
