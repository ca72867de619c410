// The default tree of the web publication's parameters, in definition
// order (which is the order of identifiers in a new base): 973 entries.
#include <string>
#include <vector>

#include "data/resources/SupParametres.h"
#include "framework/Traduction.h"
#include "web/TablePublication.h"

namespace {

// Short names for the publication flag, which comes last in DefinirNoeud and just before the value
// in the typed Definir calls.
constexpr bool P = true;   // published
constexpr bool NP = false; // unpublished

// A colour written "#RRGGBB" as the value whose lowest byte is red.
Cardinal Rgb(Cardinal rrggbb) {
  // Swaps the outer bytes and leaves the green one in place: 0x631F03 gives 0x63, 0x1F00 and
  // 0x030000, hence 0x031F63. Colours below are therefore written as in HTML and must pass through
  // here before DefinirCouleur.
  return ((rrggbb >> 16) & 0xFF) | (rrggbb & 0xFF00) | ((rrggbb & 0xFF) << 16);
}

const TypeDomaineHebdomadaire ToutesLesSemaines = TypeDomaineHebdomadaire::Intervalle(1, 52);
// Initialised at program start, so DefinirArbrePublicationParDefaut must not be called from
// another file's static initialiser, where this string might not be built yet.
const std::string Prefixe = "EcrParametreInternetPublication";

// Translates while the tree is being defined, so DefinirChaine receives a finished text;
// Traductions hands the keys themselves to DefinirCle instead.
std::string Texte(const char* cle) { return TraduireCle(cle); }

// A tab: Position, Numero, Actif, ActifEditable (unpublished), Libelle;
// `avantEditable` adds "AvecSaisie" before ActifEditable.
Cardinal Onglet(Cardinal parent, Integer indice, bool publie, Integer position, bool actif, bool editable,
                const char* cleLibelle, bool avecSaisie = false) {
  // The node comes first because its identifier is the parent of all the entries below. `indice`
  // serves both as the node's index and as Numero, while Position is given apart: tab 4 can stand
  // at position 1.
  const Cardinal o = DefinirNoeud(parent, "Onglet", indice, publie);
  DefinirEntier(o, "Position", 0, P, position);
  DefinirEntier(o, "Numero", 0, P, indice);
  DefinirBooleen(o, "Actif", 0, P, actif);
  // Sits between Actif and ActifEditable on purpose: identifiers follow definition order, so
  // moving this line would renumber entries in a new base. When the flag is false no entry is
  // defined at all, rather than one set to false.
  if (avecSaisie) DefinirBooleen(o, "AvecSaisie", 0, P, true);
  DefinirBooleen(o, "ActifEditable", 0, NP, editable);
  DefinirChaine(o, "Libelle", 0, P, Texte(cleLibelle));
  return o;
}

// Indexed by the space number 0 to 2, and read by both PageAccueil and Espaces, so a space bears
// the same name on the home page and in its own header.
const char* const CleEspace[3] = {Q_CLE_TRADUCTION("SupPublicationSurInternetEspaceEnseignant"),
                                  Q_CLE_TRADUCTION("SupPublicationSurInternetEspaceEtudiant"),
                                  Q_CLE_TRADUCTION("SupPublicationSurInternetEspaceInvite")};
// "EcrParametreInternetPublicationMessageRecherche" and the kind's name
// (NomEspacePublication of "Ressource").
const char* const CleMessageRecherche[4] = {
    Q_CLE_TRADUCTION("EcrParametreInternetPublicationMessageRechercheEnseignants"),
    Q_CLE_TRADUCTION("EcrParametreInternetPublicationMessageRechercheDiplomes"),
    Q_CLE_TRADUCTION("EcrParametreInternetPublicationMessageRechercheEtudiants"),
    Q_CLE_TRADUCTION("EcrParametreInternetPublicationMessageRechercheSalles")};
// Labels shared by the tabs of the three spaces. The tab index goes with the label everywhere in
// Espaces: 2 other teachers, 3 diplomas, 4 students, 5 rooms.
const char* const CleAutresEnseignants = Q_CLE_TRADUCTION("EcrParametreInternetPublicationOngletAutresEnseignants");
const char* const CleDiplomes = Q_CLE_TRADUCTION("EcrParametreInternetPublicationOngletDiplomes");
const char* const CleEtudiants = Q_CLE_TRADUCTION("EcrParametreInternetPublicationOngletEtudiants");
const char* const CleSalles = Q_CLE_TRADUCTION("EcrParametreInternetPublicationOngletSalles");

// Defines the home page under the root (parent 0): the header and body settings first, then one
// AccesEspace node for each of the three spaces.
void PageAccueil() {
  const Cardinal n = DefinirNoeud(0, "PageAccueil", 0, P);
  // Must agree with the number of AccesEspace nodes made by the loop below, which in turn is
  // bounded by the sizes of `couleurs` and CleEspace.
  DefinirEntier(n, "NombreAccesEspace", 0, NP, 3);
  DefinirChaine(n, "TexteIntroductif", 0, P,
                Texte(Q_CLE_TRADUCTION("EcrParametreInternetPublicationTexteIntroductif")));
  // Both the fixed height and the percentage are defined whatever this flag holds, so changing the
  // flag needs no new entry.
  DefinirBooleen(n, "AvecEnteteHauteurFixe", 0, P, true);
  DefinirEntier(n, "EnteteHauteurFixe", 0, P, 150);
  DefinirEntier(n, "EnteteHauteurPourcentage", 0, P, 10);
  DefinirCouleur(n, "Entete.CouleurFond", 0, P, Rgb(0x990000));
  DefinirCouleur(n, "Corps.CouleurFond", 0, P, Rgb(0xFFFFFF));
  DefinirCouleur(n, "NomEtablissementCouleurTexte", 0, P, Rgb(0xFFFFFF));
  DefinirEntier(n, "NomEtablissementTailleTexte", 0, P, 26);
  // The default holds the scheme alone, so testing for an empty string does not tell whether a
  // logo address was entered.
  DefinirChaine(n, "AdresseLogoEtablissement", 0, P, "http://");
  // Text colour of each space's access block, in the order of CleEspace, written as RRGGBB and
  // converted at the point of use.
  const Cardinal couleurs[3] = {0x631F03, 0x340F57, 0x1F5310};
  for (Integer s = 0; s < 3; ++s) {
    const Cardinal a = DefinirNoeud(n, "AccesEspace", s, P);
    DefinirEntier(a, "NumeroGenreEspace", 0, P, s);
    DefinirEntier(a, "BoutonAccesEspaceLongueur", 0, P, 250);
    DefinirEntier(a, "BoutonAccesEspaceHauteur", 0, P, 100);
    DefinirCouleur(a, "CouleurFond", 0, P, Rgb(0xFFFFFF));
    DefinirChaine(a, "NomEspace", 0, P, Texte(CleEspace[s]));
    DefinirCouleur(a, "CouleurTexte", 0, P, Rgb(couleurs[s]));
    DefinirEntier(a, "NomEspaceTailleTexte", 0, P, 14);
    DefinirChaine(a, "TexteInformatif", 0, P, "");
  }
}

// Defines the Espace nodes 0, 1 and 2 in a loop with their colours, header and tabs, then a node
// of index 4 that has a shape of its own. The three colour tables are read by space number, so
// their columns must stay in the order of CleEspace.
void Espaces() {
  const Cardinal fond[3] = {0xFDDBBA, 0xCCCCFF, 0xCEF2D5};
  const Cardinal texte[3] = {0x631E03, 0x340F57, 0x1F5310};
  const Cardinal intermediaire[3] = {0xEFD2B7, 0xD6D6E8, 0xCBE1CF};
  for (Integer s = 0; s < 3; ++s) {
    const Cardinal e = DefinirNoeud(0, "Espace", s, P);
    DefinirCouleur(e, "CouleurFond", 0, P, Rgb(fond[s]));
    DefinirCouleur(e, "CouleurTexte", 0, P, Rgb(texte[s]));
    DefinirCouleur(e, "CouleurIntermediaire", 0, P, Rgb(intermediaire[s]));
    DefinirEntier(e, "NumeroGenreEspace", 0, P, s);
    // Space 0 gets kind 0 (teachers) and space 1 gets kind 2 (students), the numbering of the
    // Ressource nodes. Space 2 has no such entry, so a reader must cope with its absence.
    if (s < 2) DefinirEntier(e, "NumeroGenreRessource", 0, P, s == 0 ? 0 : 2);
    DefinirBooleen(e, "AvecRecherche", 0, P, true);
    DefinirBooleen(e, "AfficherOnglets", 0, P, true);
    DefinirBooleen(e, "AvecIdentification", 0, P, s == 0);
    // Two entries that exist in space 0 alone; with them and the later branch, the spaces do not
    // have the same number of entries.
    if (s == 0) {
      DefinirEntier(e, "NumeroGenreRecherche", 0, P, 1);
      DefinirBooleen(e, "SaisieNomDansListe", 0, P, false);
    }
    DefinirCouleur(e, "Entete.CouleurFond", 0, P, Rgb(0xFFFFFF));
    DefinirCouleur(e, "Entete.CouleurTexte", 0, P, Rgb(texte[s]));
    DefinirBooleen(e, "EnteteRappelNom", 0, P, true);
    DefinirChaine(e, "EnteteNom", 0, P, Texte(CleEspace[s]));
    DefinirEntier(e, "EnteteNomTailleTexte", 0, P, 18);
    // Counts the tabs directly under the space: 0, 2, 3, 4 and 5 for space 0, and 2, 3, 4 and 5
    // for the others. The three sub-tabs of the personal tab are left out, and unpublished tabs
    // are included. Adding a tab below means changing this number.
    DefinirEntier(e, "NombreOnglets", 0, P, s == 0 ? 5 : 4);
    if (s == 0) {
      DefinirBooleen(e, "AvecConsultationIndispos", 0, NP, true);
      DefinirSemaines(e, "PeriodeConsultationIndispos", 0, P, ToutesLesSemaines);
      // The teachers' own tab and its three sub-tabs.
      const Cardinal perso = Onglet(e, 0, NP, 0, false, false,
                                    Q_CLE_TRADUCTION("EcrParametreInternetPublicationOngletPersonnel"));
      // These three hang from `perso`, not from the space, so their indices 0, 6 and 1 are counted
      // apart from the tabs 0 to 5 of the space.
      Onglet(perso, 0, NP, 0, false, false, Q_CLE_TRADUCTION("SupPublicationSurInternetMonEmploiDuTemps"));
      Onglet(perso, 6, NP, 0, false, false, Q_CLE_TRADUCTION("SupPublicationSurInternetSaisieIndisponibilites"),
             true);
      Onglet(perso, 1, NP, 2, false, false, Q_CLE_TRADUCTION("SupPublicationSurInternetCompte"));
      // Takes the identifier returned by Onglet, so the two entries land under that tab and after
      // its Libelle. Here it serves tabs 2 and 5.
      const auto motDePasse = [](Cardinal o) {
        DefinirBooleen(o, "AvecMotDePasse", 0, P, false);
        DefinirChaine(o, "MotDePasse", 0, NP, "");  // stays empty: nothing writes it
      };
      // Same principle as motDePasse, for tabs 3 and 4: the filter may be edited but starts
      // switched off.
      const auto filtre = [](Cardinal o) {
        DefinirBooleen(o, "FiltreEditable", 0, NP, true);
        DefinirBooleen(o, "AvecFiltre", 0, NP, false);
      };
      motDePasse(Onglet(e, 2, NP, 1, true, true, CleAutresEnseignants));
      filtre(Onglet(e, 3, P, 2, true, true, CleDiplomes));
      filtre(Onglet(e, 4, NP, 3, true, true, CleEtudiants));
      motDePasse(Onglet(e, 5, P, 4, true, true, CleSalles));
    } else if (s == 1) {
      // Spaces 1 and 2 hold the same four tabs, none with an editable activity. Here students come
      // before diplomas and are published; in the last branch diplomas come first and the student
      // tab is unpublished. Calls follow the positions 0 to 3.
      Onglet(e, 2, NP, 0, true, false, CleAutresEnseignants);
      Onglet(e, 4, P, 1, true, false, CleEtudiants);
      Onglet(e, 3, P, 2, true, false, CleDiplomes);
      Onglet(e, 5, P, 3, true, false, CleSalles);
    } else {
      Onglet(e, 2, NP, 0, true, false, CleAutresEnseignants);
      Onglet(e, 3, P, 1, true, false, CleDiplomes);
      Onglet(e, 4, NP, 2, true, false, CleEtudiants);
      Onglet(e, 5, P, 3, true, false, CleSalles);
    }
  }
  // Stands outside the loop because it shares little with the others: no header, no search
  // settings, just the colours of the selected tab and a list of tabs. Index 3 is not used.
  const Cardinal e4 = DefinirNoeud(0, "Espace", 4, P);
  DefinirEntier(e4, "NumeroGenreEspace", 0, P, 4);
  DefinirCouleur(e4, "OngletSelectionneCouleurFond", 0, P, Rgb(0xCCFFFF));
  DefinirCouleur(e4, "OngletSelectionneCouleurTexte", 0, P, Rgb(0x66CC99));
  Integer position = 0;
  // The order of this list gives the positions: tab 2 gets 0, 3 gets 1, 5 gets 2 and 4 gets 3.
  // Onglet is not called because these tabs carry neither activity nor label.
  for (Integer indice : {2, 3, 5, 4}) {
    const Cardinal o = DefinirNoeud(e4, "Onglet", indice, P);
    DefinirEntier(o, "Position", 0, P, position++);
    DefinirEntier(o, "Numero", 0, P, indice);
  }
}

// One row of the tables in Ressources: the genre's number, which is also its node index, its place
// in the display, and whether its node is published.
struct TGenreAffichage {
  Integer Genre;
  Integer Position;
  bool Publie;
};

// Defines one display of a resource kind with its genres. `genreAutre` names the genre that
// receives the extra "Autre" entry; -1 matches none, since the tables hold no negative genre.
void Affichage(Cardinal r, Integer numero, bool publie, const std::vector<TGenreAffichage>& genres,
               Integer genreAutre) {
  const Cardinal a = DefinirNoeud(r, "Affichage", numero, publie);
  DefinirEntier(a, "NumeroAffichage", 0, P, numero);
  // Display 2 alone has these five entries. Four of them bear the names of entries that Ressources
  // also defines on the resource itself, so the parent has to be given to tell them apart.
  if (numero == 2) {
    DefinirBooleen(a, "AfficherCoursNonPlace", 0, P, true);
    DefinirBooleen(a, "VisualiserCodeMatiere", 0, NP, false);
    DefinirBooleen(a, "VisualiserLibelleMatiere", 0, NP, true);
    DefinirBooleen(a, "AfficherEnseignantCivilite", 0, NP, true);
    DefinirBooleen(a, "AfficherSalleLibelleLong", 0, NP, true);
  }
  // Each table holds ten genres. Display 2 declares nine as editable and position 1, the others
  // ten and position 0, so adding a row to a table calls for a look at both numbers.
  DefinirEntier(a, "NombreGenresEditable", 0, NP, numero == 2 ? 9 : 10);
  DefinirEntier(a, "PositionGenreEditable", 0, NP, numero == 2 ? 1 : 0);
  // Nodes are created in table order, which fixes their identifiers; the display order comes from
  // Position alone. In display 2 genre 0 is defined first yet stands fourth.
  for (const TGenreAffichage& g : genres) {
    const Cardinal n = DefinirNoeud(a, "Genre", g.Genre, g.Publie);
    DefinirEntier(n, "Position", 0, P, g.Position);
    DefinirEntier(n, "NumeroGenre", 0, P, g.Genre);
    if (g.Genre == genreAutre) DefinirBooleen(n, "Autre", 0, P, true);
  }
}

void Ressources() {
  // In each table the positions run from 1 to 10 without gap or repeat; a genre that is moved must
  // exchange places with others to keep this.
  const std::vector<TGenreAffichage> affichage0 = {{8, 1, P},  {0, 2, P},  {1, 3, P},  {2, 4, P},  {3, 5, P},
                                                   {4, 6, NP}, {5, 7, P},  {6, 8, NP}, {7, 9, NP}, {10, 10, NP}};
  // Differs from display 0 by genre 10 alone, raised from position 10 to 6, which pushes genres 4,
  // 5, 6 and 7 down by one.
  const std::vector<TGenreAffichage> affichage1 = {{8, 1, P},  {0, 2, P},  {1, 3, P}, {2, 4, P},  {3, 5, P},
                                                   {10, 6, NP}, {4, 7, NP}, {5, 8, P}, {6, 9, NP}, {7, 10, NP}};
  // Holds genre 9, in first place, where the two other tables hold genre 8.
  const std::vector<TGenreAffichage> affichage2 = {{0, 4, P},   {1, 9, NP}, {2, 6, P}, {3, 7, P},  {10, 8, NP},
                                                   {4, 2, P},   {5, 10, NP}, {6, 5, NP}, {7, 3, P}, {9, 1, P}};
  // The kind numbers follow CleMessageRecherche: 0 teachers, 1 diplomas, 2 students, 3 rooms.
  // Every test on k below relies on that order.
  for (Integer k = 0; k < 4; ++k) {
    const Cardinal r = DefinirNoeud(0, "Ressource", k, P);
    // The arguments after the name are the node's index, its position and the search kind. Index 1
    // is defined first and stands at position 0, so index and position are reversed for the two
    // "Recherche" nodes.
    const auto recherche = [r](const char* nom, Integer indice, Integer position, Integer genre) {
      const Cardinal n = DefinirNoeud(r, nom, indice, P);
      DefinirEntier(n, "Position", 0, P, position);
      DefinirEntier(n, "NumeroGenreRecherche", 0, P, genre);
    };
    recherche("Recherche", 1, 0, 1);
    // Students (k = 2) have a single search. AvecChoixRecherche below repeats this condition, and
    // AvecChoixRechercheSecondaire repeats the next one; each pair must change together, or a
    // choice would be announced without its node.
    if (k != 2) recherche("Recherche", 0, 1, 0);
    if (k == 1 || k == 2) recherche("RechercheSecondaire", 1, 0, 1);
    DefinirBooleen(r, "AvecAffichageEnListe", 0, P, true);
    DefinirBooleen(r, "AvecChoixRecherche", 0, NP, k != 2);
    DefinirBooleen(r, "AvecChoixRechercheSecondaire", 0, NP, k == 1 || k == 2);
    DefinirBooleen(r, "AvecLesCoursDuDiplome", 0, NP, false);
    DefinirChaine(r, "MessageRecherche", 0, P, Texte(CleMessageRecherche[k]));
    DefinirBooleen(r, "SaisieNomDansListe", 0, P, false);
    DefinirBooleen(r, "AfficherDomainePresence", 0, P, true);
    DefinirBooleen(r, "NePasAfficherSequences", 0, P, false);
    DefinirBooleen(r, "DebutJournee", 0, P, true);
    DefinirBooleen(r, "FinJournee", 0, P, true);
    // True for rooms alone; the entry after it, which turns the long label on, starts at false for
    // all the kinds.
    DefinirBooleen(r, "AvecLibelleLongSurBandeau", 0, NP, k == 3);
    DefinirBooleen(r, "AfficherLibelleLongSurBandeau", 0, NP, false);
    // This unpublished entry and the published one after it share a condition: both are false for
    // students and true for the other kinds.
    DefinirBooleen(r, "AvecZonesIndisponibilites", 0, NP, k != 2);
    DefinirBooleen(r, "AfficherZonesIndisponibilites", 0, P, k != 2);
    DefinirBooleen(r, "ActiverPeriodeConsultation", 0, P, false);
    DefinirSemaines(r, "PeriodeConsultation", 0, P, ToutesLesSemaines);
    DefinirBooleen(r, "VisualiserCodeMatiere", 0, NP, false);
    DefinirBooleen(r, "VisualiserLibelleMatiere", 0, NP, true);
    DefinirEntier(r, "GenreCouleurCours", 0, NP, 0);
    DefinirBooleen(r, "AfficherEnseignantCivilite", 0, NP, true);
    DefinirBooleen(r, "AfficherSalleLibelleLong", 0, NP, true);
    // The genre node of each display that holds "Autre" (-1: none).
    const Integer autre = k == 0 ? 1 : (k == 1 ? 2 : -1);
    Affichage(r, 0, P, affichage0, autre);
    // `autre` is 1 for teachers, 2 for diplomas and -1 for the rest. Rooms replace it by 3 in
    // displays 1 and 2, so their display 0 has no "Autre" entry, and students have none in any
    // display.
    Affichage(r, 1, NP, affichage1, k == 3 ? 3 : autre);
    Affichage(r, 2, P, affichage2, k == 3 ? 3 : autre);
  }
}

// Defines the texts of the pages, mostly as translation keys given to DefinirCle. Keys are
// assembled from parts at run time, so a search for a complete key may find nothing here.
void Traductions() {
  const Cardinal compte = DefinirNoeud(0, "OngletCompte", 0, P);
  // Each name is both the entry's name and the end of its key: "LabelBouton" reads
  // "EcrParametreInternetPublicationLabelBouton". Correcting a spelling here would change both at
  // once.
  for (const char* nom :
       {"TitrePageCompte", "LabelIdentifiant", "LabelMotDePasseActuel", "LabelNouveauMotDePasse",
        "LabelConfirmNouveauMotDePasse", "LabelBouton", "MessageIdVide", "MessagePwdVide", "MessageNouveauPwdVide",
        "MessagePwdIncoherants", "MessageSuccesModificationPwd", "MessageEchecModificationPwd",
        "MessagePwdSaisiInvalide", "MessageModificationImpossible"})
    DefinirCle(compte, nom, 0, P, Prefixe + nom);

  // Read in parallel with `genre`: tabs 0 and 1 have no search and kind 0, while tabs 2 to 5 have
  // a search on kind t - 2, so tab 5 goes with rooms.
  const bool avecRecherche[6] = {false, false, true, true, true, true};
  const Integer genre[6] = {0, 0, 0, 1, 2, 3};
  for (Integer t = 0; t < 6; ++t) {
    const Cardinal o = DefinirNoeud(0, "OngletGeneral", t, P);
    DefinirBooleen(o, "AvecRecherche", 0, P, avecRecherche[t]);
    DefinirEntier(o, "NumeroGenreRessource", 0, P, genre[t]);
  }
  for (Integer i = 0; i < 2; ++i) {
    const Cardinal r = DefinirNoeud(0, "RechercheGenerale", i, P);
    // Index 0 is the search by code and 1 the search by name. For 0, the label's key becomes
    // "EcrParametreInternetPublicationRechercheParCodeLibelle".
    const std::string par = Prefixe + (i == 0 ? "RechercheParCode" : "RechercheParNom");
    DefinirCle(r, "Libelle", 0, P, par + "Libelle");
    DefinirCle(r, "MessageAucunElement", 0, P, par + "MessageAucunElement");
  }

  const Cardinal t = DefinirNoeud(0, "TraductionGenerale", 0, P);
  // Name and key ("" for the prefix and the name; "H" for "SupHttp" and the name).
  const std::vector<std::pair<const char*, const char*>> cles = {
      {"NonPlace", "SupConstNon_placé3"},
      {"AffichageEnGrille", "SupHttpEnGrille"},
      {"AffichageEnListe", "SupHttpEnListe"},
      {"AffichageEnPlanning", "SupHttpEnPlanning"},
      {"Ferie", ""}, {"Seances", ""}, {"Infos", ""}, {"Zoom", ""}, {"Actualiser", ""}, {"Valider", ""}, {"Nom", ""},
      {"Code", "EcrParametreInternetPublicationParCode"},
      {"MotDePasse", ""},
      {"MessageCasMDPPourAccesOnglet", "EcrParametreInternetPublicationMessageCasMotDePassePourAccesOnglet"},
      {"HintCasMDPPourAccesOnglet", "EcrParametreInternetPublicationHintCasMotDePassePourAccesOnglet"},
      {"MessageCasOngletInactif", ""}, {"MotDePasseIncorrect", ""}, {"SeConnecter", ""}, {"SeDeconnecter", ""},
      {"AucunElement", "EcrParametreInternetPublicationRechercheParNomMessageAucunElement"},
      {"EchecIdentification", ""}, {"TitreEchecIdentification", ""},
      {"Semaine", "SupConstSemaine1"}, {"Du", "SupConstDu"}, {"Au", "SupConstAu"}, {"Annuler", "SupConstAnnuler"},
      {"Fermer", "SupConstFermer"}, {"Imprimer", "SupConstImprimer1"}, {"Oui", "SupConstOui"}, {"Non", "SupConstNon"},
      {"EmploiDuTemps", "SupConstLemploi_du_temps3"},
      {"Url", ""}, {"Ligne", ""}, {"MessageErreur", ""},
      {"DeplierDetail", "EcrParametreInternetPublicationLabelBoutonDeplierDetail"},
      {"ReplierDetail", "EcrParametreInternetPublicationLabelBoutonReplierDetail"},
      {"MessageSelectionHorsDomPres", "EcrParametreInternetPublicationMessageSelectionHorsDomPresence"},
      {"MessageSelectionHorsDomConsult", "EcrParametreInternetPublicationMessageSelectionHorsDomConsultation"},
      {"TitreAideALaRecherche", ""}, {"MessageAucuneDonneeExistante", ""}, {"MessageAideALaRecherche", ""},
      {"MessageAideALaRechercheTotale", ""}, {"MessageAttendre", ""}, {"MessageSaturation", ""},
      {"MessageErreurPage", ""},
      {"TraitementEnCours", "H"}, {"TexteExplicatifSelection", "H"}, {"TexteExplicatifSaisie", "H"},
      {"TexteExplicatifParNom", "H"}, {"TexteExplicatifParCode", "H"}, {"TexteExplicatifMotDePasse", "H"},
      {"TexteTitleMotDePasse", "H"}, {"TexteExplicatifValidation", "H"}, {"TexteTitleValidation", "H"},
      {"TexteDetailMotDePasse", "H"}, {"FormatDImpression", "H"}, {"ApercuAvantImpression", "H"},
      {"SemaineSuivante", "H"}, {"SemainePrecedente", "H"},
  };
  for (const auto& [nom, cle] : cles) {
    // Copied to a std::string so that the comparison with "H" looks at the characters and not at
    // pointers. "TraitementEnCours" with "H" gives "SupHttpTraitementEnCours", while "Oui" keeps
    // its full key "SupConstOui".
    const std::string c = cle;
    DefinirCle(t, nom, 0, P, c.empty() ? Prefixe + nom : (c == "H" ? std::string("SupHttp") + nom : c));
  }
  const std::vector<std::pair<const char*, std::vector<const char*>>> listes = {
      {"ListeDePartieJour", {"SupConstMatin", "SupConstMidi", "SupConstApresMidi"}},
      {"ListeDeMois",
       {"SupConstJanvier", "SupConstFevrier", "SupConstMars", "SupConstAvril", "SupConstMai", "SupConstJuin",
        "SupConstJuillet", "SupConstAout", "SupConstSeptembre", "SupConstOctobre", "SupConstNovembre",
        "SupConstDecembre"}},
      {"ListeDeMoisC",
       {"SupConstJan.", "SupConstFev.", "SupConstMars", "SupConstAvril", "SupConstMai", "SupConstJuin",
        "SupConstJuil.", "SupConstAout", "SupConstSept.", "SupConstOct.", "SupConstNov.", "SupConstDec."}},
      {"ListeDeJours",
       {"SupConstLundi", "SupConstMardi", "SupConstMercredi", "SupConstJeudi", "SupConstVendredi", "SupConstSamedi",
        "SupConstDimanche"}},
      {"ListeDeJoursC",
       {"SupConstLun.4", "SupConstMar.4", "SupConstMer.4", "SupConstJeu.4", "SupConstVen.4", "SupConstSam.4",
        "SupConstDim.4"}},
  };
  // The entries of a list share its name and differ by index, counted from 0: ListeDeMois 0 is
  // January and 11 December, ListeDeJours 0 is Monday. The order of the keys is therefore data.
  for (const auto& [nom, valeurs] : listes)
    for (std::size_t i = 0; i < valeurs.size(); ++i) DefinirCle(t, nom, Integer(i), P, valeurs[i]);
  const Cardinal message = DefinirNoeud(t, "Message", 0, P);
  DefinirCle(message, "SaisieNonValidee", 0, P, "SupHttp.Message.SaisieNonValidee");
  DefinirCle(message, "SouhaitezVousValiderSaisie", 0, P, "SupHttp.Message.SouhaitezVousValiderSaisie");
  DefinirCle(message, "VeuillezPatienter", 0, P, "SupConstVeuillez_patienter_...6");
  DefinirCle(message, "ValidationImpossibleDemo", 0, P, "SupValidationImpossibleDemo");
  // The place in this table is the Commande index and its NumeroGenre; the tests on 2 (Zoom) and 3
  // (Deconnexion) below depend on it.
  const char* const commandes[4] = {"Validation", "Impression", "Zoom", "Deconnexion"};
  for (Integer c = 0; c < 4; ++c) {
    const std::string base = std::string("SupHttp.Commande") + commandes[c];
    const Cardinal n = DefinirNoeud(t, "Commande", c, P);
    DefinirEntier(n, "NumeroGenre", 0, P, c);
    DefinirCle(n, "Libelle", 0, P, base + ".Libelle");
    // State 0 is inactive and 1 active. For command 0 and state 0 the label's key is
    // "SupHttp.CommandeValidation.Inactif.Libelle".
    for (Integer actif = 0; actif < 2; ++actif) {
      const Cardinal etat = DefinirNoeud(n, "Actif", actif, P);
      DefinirEntier(etat, "NumeroGenre", 0, P, actif);
      const std::string prefixe = base + (actif ? ".Actif." : ".Inactif.");
      // Zoom has two labels in each state, told apart by their index: 0 for plus and 1 for minus.
      if (c == 2) {
        DefinirCle(etat, "Libelle", 0, P, prefixe + "LibellePlus");
        DefinirCle(etat, "Libelle", 1, P, prefixe + "LibelleMoins");
      } else {
        // An inactive Deconnexion has no key, but its entry is still defined, so both states of
        // the command keep the same shape.
        DefinirCle(etat, "Libelle", 0, P, (c == 3 && !actif) ? std::string() : prefixe + "Libelle");
      }
    }
  }

  const Cardinal fiche = DefinirNoeud(0, "FicheCours", 0, P);
  DefinirCle(fiche, "Enseigant", 0, P, Prefixe + "Enseignant");
  for (const char* nom :
       {"Public", "Regroupement", "Diplome", "TD", "Option", "Salle", "Site", "Seance", "Ponderation"})
    DefinirCle(fiche, nom, 0, P, Prefixe + nom);
  // Kept out of the loop because its key does not start with Prefixe.
  DefinirCle(fiche, "DetailSeances", 0, P, "SupPublicationSurInternetDetailSeances");

  const Cardinal detail = DefinirNoeud(0, "FicheDetailSeances", 0, P);
  DefinirCle(detail, "Seance", 0, P, "SupConstSeance");
  DefinirCle(detail, "Seances", 0, P, "SupConstSeances");
  DefinirCle(detail, "Cours", 0, P, "SupConstCours");
  DefinirCle(detail, "TD", 0, P, "SupConstParties");

  const Cardinal traductions = DefinirNoeud(0, "Traductions", 0, P);
  // One level deeper than the other groups: the node hangs from "Traductions", so both nodes must
  // exist before the texts.
  const Cardinal saisie = DefinirNoeud(traductions, "SaisieIndisponibilites", 0, P);
  DefinirCle(saisie, "Titre", 0, P, "SupHttpSaisieIndisponibilites");
  DefinirCle(saisie, "Indisponible", 0, P, "SupHttpDemiJourneeIndisponible");
  DefinirCle(saisie, "PartiellementIndisponible", 0, P, "SupHttpDemiJourneePartiellementIndisponible");
  DefinirCle(saisie, "Disponible", 0, P, "SupHttpDemiJourneeDisponible");
  DefinirCle(saisie, "Travaillee", 0, P, "SupHttpDemiJourneeTravaillee");
  DefinirCle(saisie, "Cloturee", 0, P, "SupHttpDemiJourneeCloturee");
  DefinirCle(saisie, "Message.Travaillee", 0, P, "SupHttp.Message.DemiJourneeTravaillee");
  DefinirCle(saisie, "Message.Cloturee", 0, P, "SupHttp.Message.DemiJourneeCloturee");
}

}  // namespace

// Entry point that defines the whole tree. The order of the calls is the order of the identifiers
// in a new base, so a new entry placed in the middle shifts the identifiers of all that follow.
void DefinirArbrePublicationParDefaut() {
  const std::string nomBase = ParametresEtablissement.NomEtablissement;
  const Cardinal divers = DefinirNoeud(0, "Divers", 0, P);
  // An establishment without a name gets NomEtablissementParDefaut, so the entry takes the default
  // name instead of a blank one.
  DefinirChaine(divers, "NomEtablissement", 0, P, nomBase.empty() ? NomEtablissementParDefaut : nomBase);
  PageAccueil();
  Espaces();
  const Cardinal planning = DefinirNoeud(0, "PlanningGeneral", 0, P);
  DefinirBooleen(planning, "ConserverNumerosCalendaires", 0, P, true);
  DefinirSemaines(planning, "PeriodeConsultation", 0, P, ToutesLesSemaines);
  Ressources();
  Traductions();
}
