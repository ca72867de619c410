/*
 * Builds the published site from page templates and from what the kind folders contain. Produire
 * drives everything: it writes the pages, then six data files, each made by DonneesFichier from a
 * skeleton whose tag lines RemplacerBalise expands. The tags for resources, periods and grids read
 * images_ and descripteurs_, so ListerPublications has to run before data files 2, 3 and 4 are
 * made. The other tags need only translated labels, the publication services and the presence of
 * the kind folders.
 */
#include "web/ProducteurPages.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "data/resources/SupRessource.h"
#include "framework/OutilsMime.h"
#include "framework/Traduction.h"
#include "platform/AtomicFile.h"
#include "platform/SysUtils.h"
#include "web/Descripteurs.h"
#include "web/ModelesPublication.h"
#include "web/OutilsPublication.h"

namespace fs = std::filesystem;

// The extern declaration in the header gives this constant external linkage; a const pointer
// defined without it would be visible in this file only.
const char* const AdresseSiteEditeur = "https://www.quillon-savaret.fr";

namespace {

// The position is the file number shared with Squelettes and DonneesFichier, so both tables must
// keep the same order and length.
const char* const NomsDonnees[6] = {"_bandeau.js", "_genre.js", "_ressource.js",
                                    "_periode.js", "_grille.js", "_signature.js"};

// The skeleton lines of each data file; a line "<#TAG>" is replaced by the
// tag's lines.
const std::vector<std::vector<std::string>> Squelettes = {
    {"<#BANDEAU>"},
    {"<#LIB_GENRE>", "var listeGenres = new Array ()", "<#GENRE_PUBLIE>",
     "function GenreRessource (aGenre, aLibelle) {",
     "  this.genre   = aGenre;", "  this.libelle = aLibelle;", "}"},
    {"var listeChoixRessources = new Array ()", "var listeRessources      = new Array ()", "<#CHOIX_RESSOURCE>",
     "<#RESSOURCE_PUBLIEE>", "function Ressource (aGenre, aLibelle, aCodage) {", "  this.genre   = aGenre;",
     "  this.libelle = aLibelle;", "  this.codage  = aCodage;", "}"},
    {"<#LIB_PERIODE>", "var listePeriodes = new Array ()", "<#PERIODE_PUBLIEE>",
     "function Periode (aCle, aLibelle, aCodage) {", "  this.cleRess = aCle;", "  this.libelle = aLibelle;",
     "  this.codage  = aCodage;", "}"},
    {"var listeGrilles = new Array ()", "<#GRILLE_PUBLIEE>", "function Grille (aCle, aNom, aRenvois) {",
     "  this.cleGrille   = aCle;", "  this.nomFichier  = aNom;", "  this.renvois     = aRenvois;", "}",
     "function Renvois (aTitre, aLignes, aPolice) {", "  this.titre  = aTitre;", "  this.lignes = aLignes;",
     "  this.police = aPolice;", "}", "function Lignes (aNumero, aTexte) {", "  this.numero = aNumero;",
     "  this.texte  = aTexte;", "}", "function Font (aNom, aTaille) {", "  this.nom = aNom;",
     "  this.taille = aTaille;", "}"},
    {"<#SIGNATURE>"},
};

// The text of a key as HTML in US-ASCII.
std::string Cle(const std::string& cle) { return LibelleEnHtml(TraduireCle(cle)); }

// "var <nom> = "<valeur>";" with the value escaped for the string.
std::string Affectation(const std::string& nom, const std::string& valeur) {
  // Only the value is escaped; the name goes in as it stands and must already be a JavaScript
  // identifier.
  return "var " + nom + " = \"" + ChaineJs(valeur) + "\";\r\n";
}

// `<debut>"a","b",...);` with each value escaped.
std::string Arguments(std::initializer_list<std::string> valeurs) {
  // The closing parenthesis is left to the caller, which can therefore add unquoted arguments such
  // as variable names after the strings.
  std::string texte;
  // The comma depends on the text built so far, not on the value, so empty values keep their
  // place: {"a", ""} gives "a","".
  for (const std::string& v : valeurs) texte += (texte.empty() ? "\"" : ",\"") + ChaineJs(v) + "\"";
  return texte;
}

std::string Remplacer(std::string texte, const std::string& motif, const std::string& par) {
  // The search resumes after the inserted text, so a replacement that contains the marker is not
  // expanded again and the loop ends. The marker must not be empty.
  for (std::size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + par.size()))
    texte.replace(p, motif.size(), par);
  return texte;
}

std::string LireFichier(const fs::path& chemin, bool& lu) {
  std::ifstream entree(chemin, std::ios::binary);
  // Through lu the caller can tell a file that could not be opened from an empty one, since both
  // give "".
  lu = bool(entree);
  if (!lu) return "";
  return std::string((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
}

bool DossierExiste(const std::string& dossier) {
  // With the error code, a missing or unreachable folder answers false instead of raising.
  std::error_code e;
  return fs::is_directory(dossier, e);
}

}  // namespace

const char* NomFichierDonnees(Integer numero) { return numero >= 0 && numero < 6 ? NomsDonnees[numero] : ""; }

std::string ModelePublication(const std::string& nom) {
  for (const TModelePublication& m : ModelesPublication())
    if (nom == m.Nom) return std::string(m.Texte);
  throw EInOutError("Modèle de page introuvable : " + nom);
}

std::string RemplacerMotsClesModele(std::string modele) {
  Word annee, mois, jour;
  DecodeDate(ServicesPublication.Maintenant(), annee, mois, jour);
  // Each replacement scans the whole text again, including values inserted just before, so a
  // marker inside the title would be expanded by the later lines.
  modele = Remplacer(modele, "#TITRE", Cle(Q_CLE_TRADUCTION("SupWebHeadTitle")));
  modele = Remplacer(modele, "#ANNEE", std::to_string(annee));
  modele = Remplacer(modele, "#VERSION_ZV", LibelleEnHtml(ServicesPublication.Version()));
  modele = Remplacer(modele, "#DESCRIPTION_ZV", LibelleEnHtml(TraduireCle("SupWebMetaDescription")));
  modele = Remplacer(modele, "#KEYWORDS_ZV", LibelleEnHtml(TraduireCle("SupWebMetaKeyWords")));
  return modele;
}

namespace {

// The resource pages and the kind of grid each shows in its banner.
constexpr std::pair<const char*, const char*> PagesRessources[] = {
    {"enseignants.htm", "grEnseignant"}, {"diplomes.htm", "grDiplome"}, {"salles.htm", "grSalle"}};

// The four pages of the site share one template (page.htm): a resource
// page shows the kind of grid `genreGrille` in its banner; the root page
// (no kind) has its page and kind banners above the resource banner and
// the scripts that fill them.
std::string PageSite(const std::string& genreGrille) {
  const bool racine = genreGrille.empty();
  std::string page = ModelePublication("page.htm");
  // On resource pages the markers of the root page are replaced by nothing, so they do not show up
  // in the page.
  page = Remplacer(page, "#SCRIPTS_PAGE",
                   racine ? "<script type=\"text/javascript\" src=\"_bandeau.js\"></script>\r\n"
                            "<script type=\"text/javascript\" src=\"_genre.js\"></script>\r\n"
                          : "");
  // The kind is placed unescaped between single quotes inside an attribute; this holds because the
  // values come from the constants of PagesRessources.
  page = Remplacer(page, "#CORPS_PAGE",
                   racine ? "onload=\"AfficherPage()\""
                          : "class=\"sansMarge\" onload=\"composerBandeauRessource('" + genreGrille + "')\"");
  page = Remplacer(page, "#BANDEAUX_PAGE",
                   racine ? "<tr class=\"nePasImprimer fondBleuMarine\">\r\n<td id=\"bandeauPage\">&nbsp;</td>\r\n"
                            "</tr>\r\n"
                            "<tr class=\"nePasImprimer fondBleuMarine\">\r\n<td id=\"bandeauGenre\">&nbsp;</td>\r\n"
                            "</tr>\r\n"
                          : "");
  // The common keywords come last, so they are also replaced in the fragments inserted above.
  return RemplacerMotsClesModele(page);
}

}  // namespace

// racine_ is computed from the member fichierRacine_, because the parameter has been moved from by
// then. This relies on fichierRacine_ being declared before racine_ in the class.
TProducteurPagesHTML::TProducteurPagesHTML(Byte genre, std::string fichierRacine, std::set<std::string> misDeCote)
    : genre_(genre),
      fichierRacine_(std::move(fichierRacine)),
      racine_(RepertoireDeFichier(fichierRacine_)),
      misDeCote_(std::move(misDeCote)) {}

void TProducteurPagesHTML::EcrireFichier(const std::string& nom, const std::string& texte) const {
  // Written beside the page, then put in its place whole.
  TAtomicFile sortie;
  // The tests stop at the first failure, so Commit is not reached after a failed Open or Write and
  // the page already in place is not replaced.
  if (sortie.Open(nom) != 0 || sortie.Write(texte) != 0 || sortie.Commit(false) != 0)
    throw EInOutError("Écriture impossible : " + nom);
}

void TProducteurPagesHTML::ListerPublications() {
  // Both tables start empty, so listing again does not double the entries.
  images_.clear();
  descripteurs_.clear();
  for (const TGenrePublie& g : GenresPublies()) {
    if (!DossierExiste(racine_ + "/" + g.Dossier)) continue;
    TTablePublications i = ListerImagesPubliees(racine_, g.Genre);
    // Only images are filtered here. One descriptor can hold several grids, so its grids are
    // filtered one by one when the GRILLE_PUBLIEE lines are made.
    std::erase_if(i, [this](const TPublication& p) { return misDeCote_.count(p.Radical) > 0; });
    // Images are appended kind after kind; RESSOURCE_PUBLIEE relies on this grouping to write one
    // heading per kind.
    images_.insert(images_.end(), i.begin(), i.end());
    TTablePublications d = ChargerPublications(racine_, g.Genre);
    descripteurs_.insert(descripteurs_.end(), d.begin(), d.end());
  }
}

void TProducteurPagesHTML::Produire() {
  // The producer's own kind serves only to make sure that its folder exists. This comes first
  // because the later steps skip kinds without a folder; the content of the site then covers every
  // kind folder found.
  const std::string dossierGenre = DossierDeGenre(genre_);
  if (dossierGenre.empty() || !CreerDossier(racine_ + "/" + dossierGenre)) return;
  EcrireFichier(fichierRacine_, PageSite(""));
  for (const auto& [page, genreGrille] : PagesRessources)
    EcrireFichier(racine_ + "/" + page, PageSite(genreGrille));
  // These templates are written as they are, without keyword replacement.
  for (const char* fixe : {"_impression.css", "_style.css", "_affichage.js"})
    EcrireFichier(racine_ + "/" + fixe, ModelePublication(fixe));
  // Files 0, 1 and 5 do not read the listed tables, so they can be written before the listing.
  for (Integer n : {0, 1, 5}) EcrireFichier(racine_ + "/" + NomsDonnees[n], DonneesFichier(n));
  ListerPublications();
  for (Integer n : {2, 3, 4}) EcrireFichier(racine_ + "/" + NomsDonnees[n], DonneesFichier(n));
  // The root descriptor is written last, so an error raised by an earlier file leaves it
  // untouched.
  EcrireFichier(racine_ + "/_infos.xml", EcrireInfosRacine(ServicesPublication.Version()));
}

std::string TProducteurPagesHTML::DonneesFichier(Integer numero) const {
  std::string texte;
  if (numero < 0 || numero >= Integer(Squelettes.size())) return texte;
  for (const std::string& ligne : Squelettes[std::size_t(numero)]) {
    // A tag line loses its first two characters and its last one: "<#BANDEAU>" has 10 characters,
    // and substr(2, 7) gives "BANDEAU". The expanded lines bring their own CR LF, so none is
    // added.
    if (ligne.size() > 3 && ligne.compare(0, 2, "<#") == 0 && ligne.back() == '>')
      texte += RemplacerBalise(ligne.substr(2, ligne.size() - 3));
    else
      texte += ligne + "\r\n";
  }
  return texte;
}

// An image of type 'S' is labelled by its weeks. Any other is labelled by the last month it
// covers, written as month and year, or by "" when it covers none.
std::string TProducteurPagesHTML::LibellePeriode(const TPublication& image) const {
  if (image.Type == 'S') return LibelleEnHtml(ServicesPublication.LibellePeriode(image.Semaines));
  Integer dernier = 0;
  // Months are positions counted from the month of PremiereDate, which is position 1; the highest
  // position present wins.
  for (Integer m = 1; m <= 13; ++m)
    if (image.Mois.Contient(m)) dernier = m;
  if (dernier == 0) return "";
  Word annee, mois, jour;
  DecodeDate(ServicesPublication.PremiereDate(), annee, mois, jour);
  // Turns the position into a calendar month. With a first date in September 2024 and position 5,
  // n is 9 + 5 - 1 = 13, which becomes month 1 of 2025.
  Integer a = annee, n = mois + dernier - 1;
  while (n > 12) n -= 12, ++a;
  return LibelleEnHtml(FormatDateTime("mmmm yyyy", EncodeDate(Word(a), Word(n), 1)));
}

std::string TProducteurPagesHTML::RemplacerBalise(const std::string& balise) const {
  std::string lignes;
  if (balise == "BANDEAU") {
    lignes += Affectation("versionZV", ServicesPublication.Version());
    lignes += Affectation("titrePage", Cle(Q_CLE_TRADUCTION("SuWebEmploiDuTempsMaj")));
    const std::string date = FormatDateTime("dd/mm/yyyy", ServicesPublication.Maintenant());
    lignes += Affectation("dateDerniereMaj", Cle(Q_CLE_TRADUCTION("SuWebMiseAJour")) + date);
  } else if (balise == "LIB_GENRE") {
    lignes += Affectation("libChoixGenre", Cle(Q_CLE_TRADUCTION("SupWebRechercheParMin")));
  } else if (balise == "LIB_PERIODE") {
    lignes += Affectation("libChoixPeriodes", Cle(Q_CLE_TRADUCTION("SupWebChoisirPeriode")));
  } else if (balise == "SIGNATURE") {
    lignes += Affectation("Signature", Cle(Q_CLE_TRADUCTION("SupWebSignatureQuillonEmploi")));
    lignes += Affectation("SigUrlSite", LibelleEnHtml(AdresseSiteEditeur));
    lignes += Affectation("SigUrlTitre", Cle(Q_CLE_TRADUCTION("SupWebSignatureUrlTitre")));
    lignes += Affectation("SigQlnEditeur", Cle(Q_CLE_TRADUCTION("SupWebSignatureQuillonEditeur")));
  } else if (balise == "GENRE_PUBLIE" || balise == "CHOIX_RESSOURCE") {
    // The two tags share this loop so that the kinds and their choice labels cover the same
    // folders. Only kinds that are kept advance i, which leaves no hole in listeGenres.
    Integer i = 0;
    for (const TGenrePublie& g : GenresPublies()) {
      if (!DossierExiste(racine_ + "/" + g.Dossier)) continue;
      if (balise == "GENRE_PUBLIE")
        lignes += "listeGenres [" + std::to_string(i++) + "] = new GenreRessource (" +
                  Arguments({g.CodeGenre, Cle(g.CleLibelle)}) + ");\r\n";
      else
        lignes += "listeChoixRessources [\"" + ChaineJs(g.CodeGenre) + "\"] = \"" + ChaineJs(Cle(g.CleChoix)) +
                  "\";\r\n";
    }
  } else if (balise == "RESSOURCE_PUBLIEE") {
    Integer n = 0;
    std::string dernierCode;
    // An entry is written for the first image of a run with the same resource. Only the
    // neighbouring image is compared, so the images of a resource must be adjacent in images_.
    const TPublication* precedente = nullptr;
    for (const TPublication& image : images_) {
      const bool memeRessource = precedente && precedente->Ressource == image.Ressource;
      precedente = &image;
      if (memeRessource) continue;
      const TGenrePublie* g = GenrePublieDe(image.Genre);
      if (!g) continue;
      // The first resource of a kind is preceded by a selection entry coded "vide". It takes an
      // index too: a kind with two resources fills 0 (selection), 1 and 2, and the next kind
      // starts at 3.
      if (dernierCode != g->CodeGenre) {
        lignes += "listeRessources [" + std::to_string(n++) + "] = new Ressource (" +
                  Arguments({g->CodeGenre, Cle(g->CleSelection), "vide"}) + ");\r\n";
        dernierCode = g->CodeGenre;
      }
      std::string libelle = image.Libelle;
      if (image.Genre == GenreClasse) {
        std::string texte = image.LibelleTexte;
        // A class label loses its last 7 characters when they start with "_O" or "_T": "3A_O12345"
        // becomes "3A". The cut is made on the plain text, before HTML conversion can lengthen it
        // with entities.
        if (texte.size() >= 7) {
          const std::string fin = texte.substr(texte.size() - 7, 2);
          if (fin == "_O" || fin == "_T") texte.erase(texte.size() - 7);
        }
        libelle = LibelleEnHtml(texte);
      }
      // The stem without its last 14 characters is the key of the resource. PERIODE_PUBLIEE makes
      // the same cut, and both must change together for the keys to match.
      lignes += "listeRessources [" + std::to_string(n++) + "] = new Ressource (" +
                Arguments({g->CodeGenre, libelle, image.Radical.substr(0, image.Radical.size() - 14)}) + ");\r\n";
    }
  } else if (balise == "PERIODE_PUBLIEE") {
    Integer i = 0;
    // Walks images_ by runs of one resource, from debut up to but not including fin.
    for (std::size_t debut = 0; debut < images_.size();) {
      std::size_t fin = debut + 1;
      while (fin < images_.size() && images_[fin].Ressource == images_[debut].Ressource) ++fin;
      const std::string cle = images_[debut].Radical.substr(0, images_[debut].Radical.size() - 14);
      // A selection entry is added only when there is something to choose: three images give four
      // entries, a single image gives one.
      if (fin - debut > 1)
        lignes += "listePeriodes [" + std::to_string(i++) + "] = new Periode (" +
                  Arguments({cle, Cle(Q_CLE_TRADUCTION("SupWebSelecPeriode")), "vide"}) + ");\r\n";
      for (std::size_t k = debut; k < fin; ++k)
        lignes += "listePeriodes [" + std::to_string(i++) + "] = new Periode (" +
                  Arguments({cle, LibellePeriode(images_[k]), images_[k].Radical}) + ");\r\n";
      debut = fin;
    }
  } else if (balise == "GRILLE_PUBLIEE") {
    // g is the index of the current descriptor's first grid and position counts the grids written
    // from it. After a descriptor with two grids the next one starts at 2, and grids left out take
    // no number.
    Integer g = 0;
    for (const TPublication& d : descripteurs_) {
      const std::string dossier = DossierDeGenre(d.Genre);
      bool lu = false;
      const std::string octets = LireFichier(fs::path(racine_) / dossier / (d.Radical + ".xml"), lu);
      // A descriptor that can no longer be opened since the listing is skipped.
      if (!lu) continue;
      TListeGrillesPubliees grilles;
      try {
        grilles = LireGrilles(octets);
      } catch (const Exception&) {
        continue;  // a damaged descriptor publishes nothing
      }
      Integer position = 0;
      for (const TGrillePubliee& grille : grilles) {
        // The stem is read from the descriptor's content and becomes part of an image path, so it
        // must have the expected form.
        if (!RadicalValide(grille.Radical) || misDeCote_.count(grille.Radical)) continue;
        // A new array is assigned for each grid, and likewise for the lines of each block below.
        // Refilling the same array would change the entries that already refer to it.
        lignes += "var listeRenvois = new Array ();\r\n";
        Integer j = 0;
        for (const TBlocRenvois& bloc : grille.Renvois) {
          lignes += "var lignesRenvoi = new Array ();\r\n";
          Integer k = 0;
          for (const std::string& ligne : bloc.Lignes) {
            // The array index starts at 0 while the number passed to Lignes starts at 1.
            lignes += "lignesRenvoi [" + std::to_string(k) + "] = new Lignes  (" +
                      Arguments({std::to_string(k + 1), HtmlEnUsAscii(ligne)}) + ");\r\n";
            ++k;
          }
          lignes += "var fontRenvoi = new Font (" +
                    Arguments({LibelleEnHtml(grille.PoliceNom), std::to_string(grille.PoliceTaille)}) + ");\r\n";
          // lignesRenvoi and fontRenvoi are passed as JavaScript variables, hence outside
          // Arguments, which would quote them.
          lignes += "listeRenvois [" + std::to_string(j++) + "] = new Renvois (" +
                    Arguments({HtmlEnUsAscii(bloc.Titre)}) + ",lignesRenvoi, fontRenvoi);\r\n";
        }
        lignes += "listeGrilles [" + std::to_string(g + position) + "] = new Grille  (" +
                  Arguments({grille.Radical, dossier + "/" + grille.Radical + ".png"}) + ",listeRenvois);\r\n";
        ++position;
      }
      g += position;
    }
  }
  return lignes;
}

// An EInOutError raised while writing passes through to the caller.
void ProduirePages(Byte genre, const std::string& fichierRacine, const std::set<std::string>& misDeCote) {
  TProducteurPagesHTML producteur(genre, fichierRacine, misDeCote);
  producteur.Produire();
}
