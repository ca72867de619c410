/*
 * Prints the students' presence either as a list with one row each or as a calendar with one page
 * each. Remplir fixes the students and the number of lines, Lire makes the student of a line
 * current, and the callbacks set up by DefinirColonnes then read that current student instead of
 * receiving one. The student position is therefore shared state: drawing code that may move it has
 * to put it back. courant_ is 0 until a student has been read, and the callbacks for students'
 * data draw nothing while it is.
 */
#include "print/resources/eleves/FicheImpEleveDomaineDePresence.h"

#include <algorithm>

#include "containers/EnsembleNumeros.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/Proprietes.h"
#include "database/RecordStore.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "framework/Traduction.h"
#include "platform/qt/WinApi.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/ImpressionUtil.h"
#include "print/lists/CellulesImpression.h"
#include "print/modele/ImpressionCalendrier.h"
#include "print/modele/TableLignes.h"
#include "print/resources/eleves/FicheImpEleveListe.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "ui/skin/dialogs/QSSkinListeParametrable.h"
#include "viewmodel/lists/DomainesPresence.h"
#include "viewmodel/lists/SupAffEleve.h"
#include "viewmodel/lists/SupColon.h"

namespace {


// White framed bars: no week of presence.
void BarresVides(TQRVCLBande& b, TCanvas* c, Integer n, const TRect& r) {
  // Whole-number division: 530 units over 52 weeks give bars 10 wide and leave 10 units empty on
  // the right. An area narrower than n units, or an n of 0, draws nothing.
  const Integer w = n > 0 ? r.Width() / n : 0;
  if (w <= 0) return;
  const Integer quart = r.Height() / 4;
  for (Integer i = 1; i <= n; ++i) {
    // A quarter of the height is left free above and below, so a row 20 high has bars 10 high.
    const TRect barre{r.Left + (i - 1) * w, r.Top + quart, r.Left + i * w, r.Bottom - quart};
    b.FondCellule(c, barre, clWhite, true);
    TQRVCLBande::Cadre(c, barre, CotesCellule, clBlack);
  }
}

}  // namespace

bool TGestionnaireColonnesDomaineEtudiant::ColonneObligatoire() {
  const std::string cle = CleColonne();
  return cle == "ColEleveNom" || cle == "ColElevePrenom" || cle == "ColEleveNaissance" || cle == "ColEleveSexe" ||
         cle == "ColElevePresents";
}

bool TGestionnaireColonnesDomaineEtudiant::ColonneDisponible() {
  const std::string cle = CleColonne();
  // Mandatory columns must also be available, hence the call; beyond them only the identifier and
  // the number of days are offered.
  return ColonneObligatoire() || cle == "ColEleveIdentifiant" || cle == "ColEleveNbJoursPresent";
}

// Lists the student's classes, then TD parts, then options. The order matters, because
// DessinerJour stops at the first resource that has presence. The callback returns false so that
// each walk goes on to its end.
std::vector<Cardinal> RessourcesDeLEleve(Cardinal eleve) {
  std::vector<Cardinal> v;
  if (!Ressources()) return v;
  TGardePosition garde(UniteRessources);
  auto ajouter = [&v] {
    v.push_back(UniteRessources.Courant());
    return false;
  };
  PourChaqueClasseDeEleve(eleve, ajouter);
  PourChaqueTDDeEleve(eleve, ajouter);
  PourChaqueOptionDeEleve(eleve, ajouter);
  return v;
}

void TDessinCalendrierPresenceEleve::DessinerJour(const TRect& r, Integer jour, TDateTime date) {
  // The first resource with a course that day stands for the student.
  Ressource = 0;
  // When no resource has presence that day, Ressource stays 0 and the inherited drawing receives
  // the day without one.
  for (Cardinal ressource : ressources_)
    if (JourDePresence(ressource, date)) {
      Ressource = ressource;
      break;
    }
  TDessinCalendrierPresence::DessinerJour(r, jour, date);
}

TFicheImpEleveDomaineDePresence::TFicheImpEleveDomaineDePresence(TComponent* owner)
    : TFicheImpDomaineDePresenceEnModes(owner, CouleurPresenceParDefaut) {
  SetCaption("Impression");
  if (NombreEleves(1) == 0) FMessageImpossible = TraduireCle("SupImpressionAucuneDonneeAImprimer");
  if (QSSkinListeParametrable) QSSkinListeParametrable->Liste()->SetNombreTris(2);
  // The boxes have to exist before the loop below adds them to the options panel.
  CreerBoiteMode();
  CreerBoiteCouleurs({10, 70, 130}, 22, 200, 240);
  CreerBoiteContenu();
  for (TControl* c : std::initializer_list<TControl*>{GroupBoxMode, GroupColorBox, GroupBoxContenuDetaille})
    QRVCLImprimante1->AjouterControleOptions(c, alTop);
  CreerBoiteMois();
  // The students' position kept while the screen lives.
  if (UniteEleves.Existe()) position_ = std::make_unique<TGardePosition>(UniteEleves);
}

TFicheImpEleveDomaineDePresence::~TFicheImpEleveDomaineDePresence() = default;

void TFicheImpEleveDomaineDePresence::ApresMontrer() { DisposerOptions(); }

void TFicheImpEleveDomaineDePresence::Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) {
  TEnsembleNumeros s;
  LireSelectionEleves(s);
  selection = s.NombreElements;
  // The codes here differ from the print choice in Remplir: for NombreEleves 1 is all the
  // students, whereas there 1 is the selection and 3 is all.
  extraction = Cardinal(NombreEleves(2));
  tout = Cardinal(NombreEleves(1));
}

std::unique_ptr<TGestionnaireColonnes> TFicheImpEleveDomaineDePresence::CreerGestionnaire() {
  return std::make_unique<TGestionnaireColonnesDomaineEtudiant>(ChoixColonnes, QSSkinListeParametrable);
}

TDessinColonne TFicheImpEleveDomaineDePresence::EnteteArrangement(const std::string& cle) {
  return EnteteArrangementColonne(ListeImpressionEtudiants, cle, nullptr);
}

Cardinal TFicheImpEleveDomaineDePresence::Remplir() {
  courant_ = 0;
  const Byte choix = QRVCLImprimante1->RessourceSelection() ? 1 : QRVCLImprimante1->RessourceTout() ? 3 : 2;
  eleves_ = ElevesAImprimer(choix);
  const Cardinal n = Cardinal(eleves_.size());
  // In calendar mode every student takes a full page of lines: 3 students at 40 lines a page make
  // 120. Lire undoes this product, so the two must change together.
  return calendrier_ ? n * LignesParPage() : n;
}

void TFicheImpEleveDomaineDePresence::Liberer() {
  eleves_.clear();
  courant_ = 0;
}

void TFicheImpEleveDomaineDePresence::Lire(Cardinal ligne) {
  const Cardinal r = std::max<Cardinal>(1, LignesParPage());
  const Cardinal k = calendrier_ ? (ligne - 1) / r + 1 : ligne;
  // A line outside the list leaves the previous student current.
  if (k < 1 || k > eleves_.size() || !::Eleves()) return;
  courant_ = k;
  XiLire(::Eleves(), eleves_[k - 1]);
}

void TFicheImpEleveDomaineDePresence::DessinerSemainesLigne(TQRVCLBande& b, TCanvas* c, bool noirEtBlanc,
                                                            const TRect& semaines) {
  const TypeDomaineHebdomadaire presence = UnirPresenceEleve(XiNumeroCourant(::Eleves()));
  if (presence.EstVide()) BarresVides(b, c, 52, semaines);
  else TDessinDomaineDePresence::DessinerSemaines(b, c, presence, couleurs_[0], noirEtBlanc, 52, semaines);
}

void TFicheImpEleveDomaineDePresence::DefinirColonnes(TQRVCLBande& bande) {
  if (calendrier_) {
    // The calendar is a single column over the full width, and its cell paints far beyond its own
    // row.
    bande.AjouterColonne(QRVCLReport1.LargeurDisponible, [this](TQRVCLBande& b, Integer ligne, TEtatLigne& e,
                                                                TCanvas* c, TRect& r) {
      if (courant_ == 0 || !::Eleves()) return;
      if (e.EstLigneFixe) {
        if (ligne != 0) return;
        // The size is raised for the name only; the guard keeps the change from reaching later
        // cells.
        TGardePolice police(c);
        c->Font()->SetSize(c->Font()->Size() + 1);
        std::string nom = NomEleve() + " " + PrenomEleve();
        while (!nom.empty() && nom.back() == ' ') nom.pop_back();
        // The name is drawn from the first fixed line over the height of two, which is why the
        // other fixed lines return at once.
        const TRect zone{r.Left, r.Top, r.Right, r.Bottom + r.Height()};
        b.EcrireCellule(c, zone, nom, DT_CENTER | DT_VCENTER | DT_SINGLELINE, 0, clWhite, {fsBold}, clBlack, true);
        return;
      }
      // The whole calendar is painted from the page's first data line. The remaining lines only
      // reserve the space, and drawing on them would repeat it.
      if (!e.LigneLue || !e.PremiereLigneDonnees) return;
      TRect zone;
      b.RectCorps(zone);
      zone.Top = r.Top;
      TDessinCalendrierPresenceEleve dessin(&b, c, mois_, QRVCLImprimante1->SelectionPortrait(),
                                            XiNumeroCourant(::Eleves()));
      dessin.CouleurPresence = couleurs_[0];
      // Keeps the row's student current, whatever the calendar reads while it is drawn.
      TGardePosition position(UniteEleves);
      dessin.Dessiner(zone, avecNumeroSemaine_, false);
    });
    return;
  }
  if (!QSSkinListeParametrable) return;
  for (Integer p = 1; p <= QSSkinListeParametrable->NombreColonnesImprimees(); ++p) {
    const std::string cle = QSSkinListeParametrable->NomColonneImprimee(p);
    // The arrangement holds widths in tenths: 250 becomes 25.0.
    const Extended largeur = QSSkinListeParametrable->LargeurColonneImprimee(p) / 10.0;
    const TTitrePresence titre = TitreArrangement(ListeImpressionEtudiants, cle);
    if (cle == "ColElevePresents") {
      AjouterColonnePresence(bande, largeur, titre);
      continue;
    }
    // The function is chosen once per column, but it reads the current student each time a cell is
    // drawn.
    std::string (*texte)() = nullptr;
    Cardinal format = DT_LEFT;
    const bool sexe = cle == "ColEleveSexe";
    if (cle == "ColEleveNom") texte = [] { return NomEleve(); };
    else if (cle == "ColElevePrenom") texte = [] { return PrenomEleve(); };
    else if (cle == "ColEleveNaissance") texte = [] { return TexteDateEleve(); };
    else if (sexe) texte = [] { return TexteSexeEleve(false); };
    else if (cle == "ColEleveIdentifiant") texte = [] { return CelluleTexte(IdentifiantEleve(), 80); };
    else if (cle == "ColEleveNbJoursPresent") texte = [] { return TexteNombreJoursPresenceEleve(); }, format = DT_RIGHT;
    // A column key not handled above is left out of the print.
    if (!texte) continue;
    bande.AjouterColonne(largeur, [this, titre, texte, format, sexe](TQRVCLBande& b, Integer ligne, TEtatLigne& e,
                                                                     TCanvas* c, TRect& r) {
      if (e.EstLigneFixe) {
        if (ligne != 1) return;
        // The title is drawn from the second fixed line and reaches up over the first, so it fills
        // both.
        const TRect zone{r.Left, r.Top - r.Height(), r.Right, r.Bottom};
        b.EcrireCellule(c, zone, titre(c, zone), DT_CENTER | DT_VCENTER | DT_SINGLELINE, CotesCellule, clSilver,
                        {fsBold}, clBlack, true);
        return;
      }
      if (!e.LigneLue || courant_ == 0) return;
      if (sexe && !NoirEtBlanc()) {
        // The picture of the sex initial, in colour.
        std::string initiale = TexteSexeEleve(false);
        // Spaces around the initial are removed first, since the comparison with "F" is exact.
        initiale.erase(0, initiale.find_first_not_of(' '));
        while (!initiale.empty() && initiale.back() == ' ') initiale.pop_back();
        // If the picture is not available, the cell falls through to the text below, as it does in
        // black and white.
        if (TGraphic* g = ImageColonne(initiale == "F" ? "SexeVenus" : "SexeMars")) {
          b.FondCellule(c, r, clWhite, true);
          TRect carre = CarreCentreCellule(r);
          carre = {carre.Left + 1, carre.Top + 1, carre.Right - 1, carre.Bottom - 1};
          TDessinImp::DessinerImage(c, carre, g, false, clWhite);
          TQRVCLBande::Cadre(c, r, CotesCellule, clBlack);
          TracerBords(c, r, ligne);
          return;
        }
      }
      b.EcrireCellule(c, r, texte(), format | DT_VCENTER | DT_SINGLELINE, 0, clWhite, {}, clBlack, true);
      TracerBords(c, r, ligne);
    });
  }
}
