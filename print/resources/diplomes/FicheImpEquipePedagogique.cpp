/*
 * Turns the chosen relations into a flat table of typed lines, then draws that table column by
 * column. RelationsChoisies picks and orders the relations, Construire extracts the team of each
 * list and hands the lists to ConstruireLignesEquipe, and DefinirColonnes measures the finished
 * lines and registers the cell callbacks. These steps share lignes_, so the lines have to be built
 * before the widths are measured. Regler must run before Construire and before the page header is
 * drawn, because it copies the choice of weeks that both use. ClickButton has a separate path that
 * rebuilds the lines for one resource at a time, one PDF each.
 */
#include "print/resources/diplomes/FicheImpEquipePedagogique.h"

#include <algorithm>
#include <map>
#include <set>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupEquipePedagogique.h"
#include "data/courses/SupParco.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/Proprietes.h"
#include "database/RecordStore.h"
#include "framework/Calendrier.h"
#include "framework/JeuxCouleurs.h"
#include "framework/Semaines.h"
#include "framework/Traduction.h"
#include "platform/qt/WinApi.h"
#include "print/framework/EtatListe.h"
#include "print/lists/CadreImpression.h"
#include "print/lists/UnPDFParRessource.h"
#include "print/options/ProprietesImpression.h"
#include "print/lists/CellulesImpression.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/Skinnable.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "viewmodel/lists/EtatListes.h"

namespace {

// DT_VCENTER takes effect only together with DT_SINGLELINE, so the two flags stay paired.
constexpr Cardinal TexteGauche = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr Cardinal TexteCentre = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

std::string Couper(const std::string& texte, std::size_t n) { return texte.substr(0, n); }

// The lines of the lists and the page rule.
class TConstructeurEquipe {
 public:
  // The table and the name splitter are kept by reference, so both must outlive the builder.
  TConstructeurEquipe(TTableLignes<TLigneEquipeImp>& lignes, Cardinal r, const TDecoupageNoms& decouper)
      : lignes_(lignes), r_(r), decouper_(decouper) {}

  bool DebutDePage() const { return lignes_.DebutDePage(r_); }
  // Tells whether n more lines fit on the current page. With 40 lines a page and 30 written, 10
  // more fit (30 + 10 = 40) but 11 do not. Without paging (r_ is 0) everything fits, and the test
  // comes first because it also avoids a modulo by zero.
  bool Tient(Cardinal n) const { return r_ == 0 || lignes_.Nombre() % r_ + n <= r_; }
  void FinirPage() { lignes_.FinirPage(r_); }
  void Blanc() { lignes_.Ajouter(); }

  void Liste(const TListeEquipe& liste, bool parRessource) {
    Noms(liste, false);
    Entetes();
    const Cardinal rangs = Cardinal(liste.Rangs.size());
    // A list has at least as many rows as it has resources: 2 team rows for 5 resources are
    // followed by 3 empty ones. A list of a single resource gets none, since a list without team
    // rows never reaches this method.
    const Cardinal n = std::max(rangs, liste.NombreRessources);
    for (Cardinal i = 1; i <= n; ++i) {
      // A team row that would open a page is preceded by the headings again, and by the names with
      // the "continued" text when the list belongs to one resource. Filler rows do not trigger
      // this, so a page is never given headings for empty rows alone.
      if (i <= rangs && r_ != 0 && lignes_.Nombre() > 0 && DebutDePage()) {
        if (parRessource) Noms(liste, true);
        Entetes();
      }
      TLigneEquipeImp& l = lignes_.Ajouter();
      l.Genre = LigneEquipeIntervenant;
      if (i <= rangs) {
        const TLigneEquipe& rang = liste.Rangs[i - 1];
        l.Nom = Couper(rang.Professeur, 65);
        l.Matiere = Couper(rang.Matiere, 30);
        l.Duree = Couper(rang.Duree, 10);
        // A tinted row is the teacher's own line; the others are the detail rows below it, and
        // DefinirColonnes draws the two differently.
        l.Detail = !rang.Teinte;
      } else {
        // In a shared list the filler rows lose their hours cell; DefinirColonnes tests this flag
        // before drawing the third column.
        l.AvecDuree = parRessource;
      }
    }
  }

 private:
  void Noms(const TListeEquipe& liste, bool suite) {
    const std::string texte = suite ? liste.Noms + " " + TraduireCle("EcrImpEquipePedagogiqueSuite") : liste.Noms;
    // Without a splitter the whole text makes one line. The 255-character cut applies to each
    // piece, so a long list of names is shortened only where a single piece exceeds it.
    for (const std::string& morceau : decouper_ ? decouper_(texte) : std::vector<std::string>{texte}) {
      TLigneEquipeImp& l = lignes_.Ajouter();
      l.Genre = LigneEquipeNoms;
      l.GenreRessource = liste.GenreRessource;
      l.Noms = Couper(morceau, 255);
    }
    Blanc();
  }
  void Entetes() {
    TLigneEquipeImp& l = lignes_.Ajouter();
    l.Genre = LigneEquipeEntetes;
    l.Nom = TraduireCle("SupConstNom");
    l.Matiere = TraduireCle("EcrAffEquipePedagogiqueMatiere");
    l.Duree = TraduireCle("EcrAffEquipePedagogiqueDuree");
  }

  TTableLignes<TLigneEquipeImp>& lignes_;
  Cardinal r_;
  const TDecoupageNoms& decouper_;
};

TColor CouleurIntervenant() { return CouleurNiveauJeu(JeuDeSkin(DonneesSkin(0)), 1, 2); }

bool SemainesCalendairesUtilisateur() {
  TParametresUtilisateur* p = ParametresUtilisateur();
  return p && p->Valeurs().NumerosSemainesCalendaires;
}

// Without user settings the whole year, weeks 1 to 52, counts as working weeks.
TypeDomaineHebdomadaire SemainesDeTravail() {
  TParametresUtilisateur* p = ParametresUtilisateur();
  return p ? p->Valeurs().DomaineTravail : TypeDomaineHebdomadaire::Intervalle(1, 52);
}

}  // namespace

// Adds to the table without emptying it; Construire does that first. Lists without team rows are
// skipped before any page rule, so they leave neither a blank line nor an empty page.
void ConstruireLignesEquipe(TTableLignes<TLigneEquipeImp>& lignes, Cardinal lignesParPage,
                            const std::vector<TListeEquipe>& listes, const TOptionsEquipe& options,
                            const TDecoupageNoms& decouper) {
  TConstructeurEquipe c(lignes, lignesParPage, decouper);
  for (const TListeEquipe& liste : listes) {
    if (liste.Rangs.empty()) continue;
    if (!options.UneListeParRessource) {
      c.Liste(liste, false);
      continue;
    }
    const Cardinal rangs = Cardinal(liste.Rangs.size());
    // Keeps a list whole when it can fit on one page. The 3 stands for one names line, the blank
    // and the headings: with 40 lines a page and 20 used, a list of 25 rows needs 28 and moves to
    // the next page. A list of 37 rows needs 40, which is not below 40, so it starts where it is
    // and is split by Liste.
    if (lignesParPage != 0 && rangs + 3 < lignesParPage && !options.UneListeParPage && !c.Tient(rangs + 3))
      c.FinirPage();
    c.Liste(liste, true);
    if (options.UneListeParPage)
      c.FinirPage();
    else
      c.Blanc();
  }
}

TLargeursEquipeImp LargeursEquipeImp(const TTableLignes<TLigneEquipeImp>& lignes, Extended largeur, bool avecDuree,
                                     const std::function<Extended(const std::string&)>& mesurer, Extended largeurI) {
  // On a width of 200 the starting widths are 50, 50 and 10; texts can only enlarge them.
  TLargeursEquipeImp l{largeur / 4, largeur / 4, largeur / 20};
  auto elargir = [&](Extended& w, const std::string& texte) {
    if (texte.empty()) return;
    // A text measuring 60 with an "i" of 1 asks for (60 + 2) * 1.2 = 74.4. Empty texts are passed
    // over, so the names and blank lines have no effect here, while the headings are measured like
    // the rows.
    w = std::max(w, (mesurer(texte) + 2 * largeurI) * 1.2);
  };
  for (Cardinal n = 1; n <= lignes.Nombre(); ++n) {
    elargir(l.Nom, lignes[n].Nom);
    elargir(l.Matiere, lignes[n].Matiere);
    elargir(l.Duree, lignes[n].Duree);
  }
  // Cleared after the loop, since the texts of hidden hours would otherwise widen the column again
  // and take room from the other two.
  if (!avecDuree) l.Duree = 0;
  const Extended somme = l.Nom + l.Matiere + l.Duree;
  // Widths of 120, 100 and 20 add up to 240; on 200 they become 100, 83.3 and 16.7. The sum is
  // taken beforehand so that the three share one factor. Narrower tables are not stretched.
  if (somme > largeur && somme > 0) {
    l.Nom *= largeur / somme;
    l.Matiere *= largeur / somme;
    l.Duree *= largeur / somme;
  }
  return l;
}

namespace {

// The option groups, each the form's without parent (the print panel takes
// them), with their check boxes.
const TDescriptionControle kControlesEquipePedagogique[] = {
    {.Genre = kGroupeOptions, .Nom = SansNom(Q_MEMBRE(TFicheImpEquipePedagogique, GroupBoxOption)),
     .Parent = kSansParent, .H = 48},
    {.Genre = kCaseOption, .Nom = SansNom(Q_LIE_MEMBRE(TVueEquipePedagogique, TFicheImpEquipePedagogique, UneListeParRessource)),
     .Parent = "GroupBoxOption"},
    {.Genre = kCaseOption, .Nom = SansNom(Q_LIE_MEMBRE(TVueEquipePedagogique, TFicheImpEquipePedagogique, UneListeParPage)),
     .Parent = "GroupBoxOption"},
};

}  // namespace

// --- the screen ------------------------------------------------------------------------------

TFicheImpEquipePedagogique::TFicheImpEquipePedagogique(TComponent* owner)
    : TFicheImpressionListeLignes(owner, false), salles_(TypeListeCourante == TypeListeSalles) {
  SetCaption("Impression");
  // Classes start with both options on and rooms with both off. LireOptions uses the same
  // defaults, so the two places must agree.
  Options.UneListeParRessource = Options.UneListeParPage = !salles_;
  // Asks for all the listed relations, which depends on salles_ already being set by the
  // initialiser list.
  if (RelationsChoisies(3).empty()) FMessageImpossible = TraduireCle("SupImpressionAucuneDonneeAImprimer");
  QRVCLImprimante1->SetAffichagePDFUnDocumentParRessource(true);
  // The control pointers are null until this call, so the click handlers and the layout call below
  // must come after it.
  controles_.Construire(kControlesEquipePedagogique);
  UneListeParRessource->OnClick = [this](TObject*) {
    Options.UneListeParRessource = UneListeParRessource->Checked();
    // The view is worked out from both options together, so changing this one refreshes both
    // boxes; the page box only stores its own state.
    Cocher();
  };
  UneListeParPage->OnClick = [this](TObject*) { Options.UneListeParPage = UneListeParPage->Checked(); };
  QRVCLImprimante1->AjouterControleMiseEnPage(GroupBoxOption, alTop);
}

std::string TFicheImpEquipePedagogique::CleTitreFenetre() const {
  return salles_ ? "EcrImpSalleIntervenantTitreFenetre" : "EcrImpEquipePedagogiqueTitreFenetre";
}

Byte TFicheImpEquipePedagogique::Genre() const { return salles_ ? GenreSalle : GenreClasse; }
Integer TFicheImpEquipePedagogique::TypeListe() const { return salles_ ? TypeListeSalles : TypeListeClasses; }
// Rooms have no parts; for classes the parts follow the composition option of the list. This
// decides both which relations are walked and how the option is worded.
bool TFicheImpEquipePedagogique::AvecParties() const { return !salles_ && OptionsComposition[GenreClasse]; }

void TFicheImpEquipePedagogique::LireOptions() {
  TFicheImpressionListe::LireOptions();
  // The defaults are restored before the early return, so a screen without stored properties does
  // not keep earlier choices.
  Options.UneListeParRessource = Options.UneListeParPage = !salles_;
  if (!FProprietes) return;
  Options.UneListeParRessource = FProprietes->LireBooleen("AvecUneListeParRessource", !salles_);
  Options.UneListeParPage = FProprietes->LireBooleen("AvecUneListeParPage", !salles_);
}

void TFicheImpEquipePedagogique::EcrireOptions() {
  TFicheImpressionListe::EcrireOptions();
  if (!FProprietes) return;
  props_imp::Ecrire(*FProprietes, "AvecUneListeParRessource", Options.UneListeParRessource);
  props_imp::Ecrire(*FProprietes, "AvecUneListeParPage", Options.UneListeParPage);
}

void TFicheImpEquipePedagogique::ApresMontrer() {
  GroupBoxOption->SetCaption(" " + TraduireCle("SupConstOptions1") + " ");
  std::string libelle = salles_ ? TraduireCle("EcrAffEquipePedagogiqueUneListeDIntervenantParSalle")
                                : TraduireCle("EcrAffEquipePedagogiqueUneListeDIntervenantParDiplome");
  if (AvecParties()) libelle += ", " + TraduireCle("EcrAffEquipePedagogiqueTDetOption");
  UneListeParRessource->SetCaption(libelle);
  UneListeParPage->SetCaption(TraduireCle("SupImpressionUneListeParPage"));
  Cocher();
}

void TFicheImpEquipePedagogique::Cocher() {
  TVueEquipePedagogique vue;
  ReglerVueEquipePedagogique(Options.UneListeParRessource, Options.UneListeParPage, vue);
  controles_.Appliquer(vue);
}

// The selected relations in the order of the list's extraction index; the
// extraction and all in the order of the list's walk of their rank (the
// extracted, or the listed, relations by keys and names).
std::vector<Cardinal> TFicheImpEquipePedagogique::RelationsChoisies(Byte choix) const {
  std::vector<Cardinal> relations;
  // With either table missing the result is empty, which the constructor turns into the "nothing
  // to print" message.
  if (!Ressources() || !RelationsRessources()) return relations;
  // The reads and walks below move the current relation; the guard keeps the caller's position.
  TGardePosition positionRelations(UniteRelationsRessources);
  const Byte genre = Genre();
  // The set removes duplicates and gives the quick membership test needed by the ordered walk at
  // the end.
  std::set<Cardinal> choisies;
  if (choix == 1) {
    TEnsembleNumeros selection;
    // A list that is not there leaves the selection empty. Selected numbers that cannot be read,
    // or whose first kind is not the one printed, are dropped.
    if (IAffichageListe* l = InfosListes[std::size_t(TypeListe())].Liste) l->LireSelection(selection);
    for (Cardinal i = 0; i < selection.NombreElements; ++i)
      if (XiLire(RelationsRessources(), selection.Elements[i]) && RelationsRessources()->Genre1 == genre)
        choisies.insert(selection.Elements[i]);
  } else {
    ParcourirRelationsRessourcesDeGenre(choix == 2 ? 2 : 1, genre, AvecParties(), [&] {
      choisies.insert(UniteRelationsRessources.Courant());
      return false;
    });
  }
  const Integer index =
      choix == 3 ? IndexRelationsRessources::ListeeCles : IndexRelationsRessources::ExtractionCles;
  // The chosen relations are unordered, so the index is walked to put them in order. The walk ends
  // once as many are found as were chosen: for 3 relations it stops at the third match. A chosen
  // relation absent from the index is left out.
  for (bool lu = XiPremier(RelationsRessources(), index); lu && relations.size() < choisies.size();
       lu = XiSuivant(RelationsRessources(), index))
    if (const Cardinal n = XiNumeroCourant(RelationsRessources()); choisies.count(n)) relations.push_back(n);
  return relations;
}

// The counts use the same choice codes as Remplir (1 selection, 2 extraction, 3 all). They count
// relations, including those whose team turns out empty and prints nothing.
void TFicheImpEquipePedagogique::Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) {
  selection = Cardinal(RelationsChoisies(1).size());
  extraction = Cardinal(RelationsChoisies(2).size());
  tout = Cardinal(RelationsChoisies(3).size());
}

void TFicheImpEquipePedagogique::Regler() {
  // Copied once so that the extraction in Construire and the header in EcrireEntete speak of the
  // same weeks. The whole year needs one header line; otherwise there are five, of which
  // EcrireEntete fills the first three.
  anneeComplete_ = AnneeCompleteEquipe;
  QRVCLReport1.LignesFixes = anneeComplete_ ? 1 : 5;
}

// The lines of the relations: one list each or one for all.
Cardinal TFicheImpEquipePedagogique::Construire(const std::vector<Cardinal>& relations) {
  lignes_.Vider();
  TGardePosition ressources(UniteRessources);
  TGardePosition positionRelations(UniteRelationsRessources);
  // The extraction table is shared with the teaching-team display. It is created here only when no
  // one holds it, and only then freed below; freeing it otherwise would take it from its holder.
  const bool creee = UniteAffichageIntervenants.Fiche() == nullptr;
  if (creee) CreerTableAffichageIntervenants();
  const TypeDomaineHebdomadaire semaines =
      anneeComplete_ ? TypeDomaineHebdomadaire::Intervalle(1, 52) : SemainesDeTravail();
  bool code = false, parente = true;
  if (TParametresUtilisateur* p = ParametresUtilisateur()) {
    code = p->Valeurs().NommageClasses[0] != 0;
    parente = p->Valeurs().AfficherParenteClasses;
  }
  // Gives the name of the relation's second resource and its kind. A relation or resource that
  // cannot be read gives an empty name and kind 0, which the caller uses to keep the default kind.
  auto nom = [&](Cardinal relation, Byte& genre) {
    genre = 0;
    if (!XiLire(RelationsRessources(), relation) || !XiLire(Ressources(), RelationsRessources()->Ressource2))
      return std::string();
    genre = Ressources()->Genre;
    return salles_ ? NomRessourceCourante() : NomAvecParente(code, parente, parente);
  };
  const bool rattachees = !salles_ && !OptionsComposition[GenreClasse];
  auto equipe = [&](const std::vector<Cardinal>& liste) {
    TListeEquipe l;
    // Each call refills the one shared table, so the rows are copied into the list before the next
    // relation is handled.
    RemplirAffichageIntervenants(liste, rattachees, semaines, true);
    for (Integer i = 1; i <= NombreIntervenantsExtraits(); ++i) {
      TLigneEquipe rang;
      if (LigneEquipe(i, rang)) l.Rangs.push_back(rang);
    }
    l.NombreRessources = Cardinal(liste.size());
    l.GenreRessource = salles_ ? GenreSalle : GenreClasse;
    for (Cardinal relation : liste) {
      Byte genre = 0;
      const std::string n = nom(relation, genre);
      if (!l.Noms.empty()) l.Noms += ", ";
      l.Noms += n;
      // Only a list of one resource takes that resource's real kind, so a TD part's name can be
      // drawn in italic. A shared list keeps the class or room kind.
      if (liste.size() == 1 && genre != 0) l.GenreRessource = genre;
    }
    return l;
  };
  std::vector<TListeEquipe> listes;
  if (Options.UneListeParRessource)
    for (Cardinal relation : relations) listes.push_back(equipe({relation}));
  else
    listes.push_back(equipe(relations));
  // The lists hold their own rows by now, so the table is no longer needed.
  if (creee) LibererTableAffichageIntervenants();
  // The names are split on their bold width, as bold is one of the styles they are drawn in.
  const TMesureTextes gras(QRVCLReport1.FontName, QRVCLReport1.FontSize, {fsBold});
  const Extended largeur = QRVCLReport1.LargeurDisponible;
  ConstruireLignesEquipe(lignes_, LignesParPage(), listes, Options,
                         [&](const std::string& texte) { return gras.Decouper(texte, largeur, " "); });
  return lignes_.Nombre();
}

Cardinal TFicheImpEquipePedagogique::Remplir() {
  const Byte choix = QRVCLImprimante1->RessourceSelection() ? 1 : QRVCLImprimante1->RessourceTout() ? 3 : 2;
  return Construire(RelationsChoisies(choix));
}

void TFicheImpEquipePedagogique::EcrireEntete(TQRVCLBande& b, Integer ligne, TCanvas* c, const TRect& r) {
  TRect zone;
  b.LargeurImprimableLigne(r, zone);
  if (anneeComplete_) {
    if (ligne == 0)
      b.EcrireCellule(c, zone, TraduireCle("SupConstAnneeComplete"), TexteCentre, 0, clWhite, TFontStyles{fsBold},
                      clBlack, false);
    return;
  }
  const TypeDomaineHebdomadaire semaines = SemainesDeTravail();
  // The step stays fractional and each edge is rounded from its own product, so neighbouring cells
  // share an edge. With a width of 1000 the step is about 19.23: week 2 runs from 19 to 38 and
  // week 3 from 38 to 57.
  const Extended pas = Extended(zone.Right - zone.Left) / 52;
  auto cellule = [&](Integer premiere, Integer derniere) {
    return TRect{zone.Left + Integer((premiere - 1) * pas), zone.Top, zone.Left + Integer(derniere * pas),
                 zone.Bottom};
  };
  const TDateTime debut = PremiereDateBase();
  switch (ligne) {
    case 0:
      b.EcrireCellule(c, zone,
                      std::to_string(TMethodesDomaine::NombreSemaines(semaines)) + " " +
                          TraduireCle("EcrAffEquipePedagogiqueSemainesConcernes"),
                      TexteGauche, 0, clWhite, TFontStyles{fsBold}, clBlack, false);
      return;
    case 1: {
      // The canvas goes on to draw other cells, so the small size used for the week numbers is
      // undone afterwards.
      const Integer taille = c->Font()->Size();
      c->Font()->SetSize(6);
      for (Integer s = 1; s <= 52; ++s) {
        const TColor fond = semaines.Contient(s) ? (NoirEtBlanc() ? clGray : clRed) : clBtnFace;
        b.EcrireCellule(c, cellule(s, s), TMethodesCalendrier::LibelleSemaine(s, SemainesCalendairesUtilisateur(), debut),
                        TexteCentre, CotesCellule, fond, TFontStyles{}, clBlack, false);
      }
      c->Font()->SetSize(taille);
      return;
    }
    case 2: {
      Integer s = 1;
      while (s <= 52) {
        Integer mois = 0, rang = 0, premiere = 0, derniere = 0;
        TMethodesCalendrier::MoisDeLaSemaine(s, debut, mois, rang, premiere, derniere);
        // The month's bounds are forced to start no earlier than s and to end between that start
        // and week 52. A month covering weeks 5 to 8 takes four columns and the walk resumes at 9;
        // because the end is never before s, the loop always advances.
        premiere = std::max<Integer>(premiere, s);
        derniere = std::clamp<Integer>(derniere, premiere, 52);
        const TRect z = cellule(premiere, derniere);
        std::string texte = TMethodesCalendrier::NomDuMois(mois, true, true);
        // A name too wide for its cell is tried in the other form, then dropped, so that it does
        // not run into the next month.
        if (c->TextWidth(texte) > z.Right - z.Left) texte = TMethodesCalendrier::NomDuMois(mois, false, true);
        if (c->TextWidth(texte) > z.Right - z.Left) texte.clear();
        b.EcrireCellule(c, z, texte, TexteCentre, 0, clWhite, TFontStyles{}, clBlack, false);
        TQRVCLBande::Cadre(c, z, CoteBandeGauche, clBlack);
        s = derniere + 1;
      }
      return;
    }
    default: return;
  }
}

void TFicheImpEquipePedagogique::DefinirColonnes(TQRVCLBande& bande) {
  const bool avecDuree = HeuresEquipeVisibles();
  const TMesureTextes normal(QRVCLReport1.FontName, QRVCLReport1.FontSize, {});
  const TLargeursEquipeImp l =
      LargeursEquipeImp(lignes_, QRVCLReport1.LargeurDisponible, avecDuree, normal, normal("i"));
  const Integer colonnes = avecDuree ? 3 : 2;
  const Extended largeurs[3] = {l.Nom, l.Matiere, l.Duree};
  for (Integer colonne = 1; colonne <= colonnes; ++colonne) {
    // The callbacks run after this method has returned, so the column numbers are captured by
    // value.
    bande.AjouterColonne(largeurs[colonne - 1], [this, colonne, colonnes](TQRVCLBande& b, Integer ligne,
                                                                          TEtatLigne& e, TCanvas* c, TRect& r) {
      if (e.EstLigneFixe) {
        // The header spans the whole line, so a single column draws it.
        if (colonne == 1) EcrireEntete(b, ligne, c, r);
        return;
      }
      if (!e.LigneLue) return;
      const TLigneEquipeImp& l = lignes_.Courante();
      switch (l.Genre) {
        case LigneEquipeNoms: {
          if (colonne != 1) return;
          TRect z;
          b.LargeurImprimableLigne(r, z);
          TFontStyles style{};
          // Styles tell classes from parts only while the composition is shown; otherwise the
          // names stay plain.
          if (!salles_ && OptionsComposition[GenreClasse]) {
            if (l.GenreRessource == GenreClasse) style = TFontStyles{fsBold};
            if (l.GenreRessource == GenrePartieTD || l.GenreRessource == GenrePartieOption)
              style = TFontStyles{fsItalic};
          }
          b.EcrireCellule(c, z, l.Noms, TexteGauche, 0, clWhite, style, clBlack, false);
          return;
        }
        case LigneEquipeEntetes:
          b.EcrireCellule(c, r, colonne == 1 ? l.Nom : colonne == 2 ? l.Matiere : l.Duree, TexteCentre, CotesCellule,
                          clSilver, TFontStyles{fsBold}, clBlack, true);
          return;
        case LigneEquipeIntervenant: {
          const TColor fond = l.Detail ? clWhite : CouleurIntervenant();
          if (colonne == 1) {
            TRect z = r;
            // A teacher's line covers the first two columns. The second column therefore draws
            // only detail rows, or it would paint over the end of the teacher's cell.
            if (!l.Detail && colonnes >= 2) b.EtendueColonnes(z, 1, 2);
            b.EcrireCellule(c, z, l.Nom, TexteGauche, CotesCellule, fond, TFontStyles{}, clBlack, true);
          } else if (colonne == 2) {
            if (l.Detail) b.EcrireCellule(c, r, l.Matiere, TexteGauche, CotesCellule, fond, TFontStyles{}, clBlack, true);
          } else if (l.AvecDuree) {
            b.EcrireCellule(c, r, l.Duree, DT_RIGHT | DT_VCENTER | DT_SINGLELINE, CotesCellule, fond, TFontStyles{},
                            clBlack, true);
          }
          return;
        }
        default: return;
      }
    });
  }
}

void TFicheImpEquipePedagogique::ClickButton(Cardinal bouton) {
  if (!UnPDFParRessourceDemande(*QRVCLImprimante1, bouton)) return TFicheImpressionListe::ClickButton(bouton);
  const TOptionsEquipe avant = Options;
  // Both options are forced for the time of the export, so that each file holds one list. Every
  // way out of the method below puts the saved ones back.
  Options.UneListeParRessource = Options.UneListeParPage = true;
  QRVCLReport1.LignesFixes = 1;
  QRVCLReport1.CoeffHauteurLigne = 1.2;
  Regler();
  if (!VerifierEspaceImpression(QRVCLReport1)) {
    Options = avant;
    return;
  }
  const Byte choix = QRVCLImprimante1->RessourceSelection() ? 1 : QRVCLImprimante1->RessourceTout() ? 3 : 2;
  const std::vector<Cardinal> relations = RelationsChoisies(choix);
  std::vector<Cardinal> ressources;
  std::map<Cardinal, Cardinal> relationDe;
  {
    TGardePosition positionRelations(UniteRelationsRessources);
    for (Cardinal relation : relations)
      if (XiLire(RelationsRessources(), relation)) {
        const Cardinal r = RelationsRessources()->Ressource2;
        // Only the first relation met for a resource is kept: relations 7 and 9 leading to the
        // same resource give one file, built from 7.
        if (relationDe.emplace(r, relation).second) ressources.push_back(r);
      }
  }
  const bool fait = ImprimerPDFDesRessources(QRVCLReport1, ressources, [&](Cardinal r) {
    return Construire({relationDe[r]});
  });
  // Removes the last resource's lines, which would otherwise remain as if they were the screen's
  // own. The window closes only when the export succeeded.
  lignes_.Vider();
  Options = avant;
  if (fait) Close();
}
