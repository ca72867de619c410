// The producer of the published site: from its templates (web/modeles,
// embedded in the program) and from what the kind folders hold, it writes
// the root page and the three kind pages, the style sheets and the display
// script, the six JavaScript data files and the root descriptor.
//
//   ProduirePages(GenreProfesseur, "/srv/edt/index.htm");
//
// Every value written into a data file is HTML in US-ASCII inside a
// JavaScript string, escaped for it (ChaineJs), so a label holding quotes,
// backslashes, "</script>" or line breaks shows as it is.
#pragma once

#include <set>
#include <string>

#include "platform/Types.h"
#include "web/DossierPublication.h"

// The publisher's web address written into the signature.
extern const char* const AdresseSiteEditeur;

// One of the embedded templates by file name ("index.htm", "_style.css" ...);
// raises EInOutError when there is none.
std::string ModelePublication(const std::string& nom);
// The placeholders of a page template replaced (#TITRE, #ANNEE,
// #VERSION_ZV, #DESCRIPTION_ZV, #KEYWORDS_ZV), in that order.
std::string RemplacerMotsClesModele(std::string modele);

class TProducteurPagesHTML {
 public:
  // `fichierRacine`: the root page's full name; its folder is the site's.
  // The images of the stems `misDeCote` (files about to be deleted) are
  // left out of the site, as images and as the descriptors' grids.
  TProducteurPagesHTML(Byte genre, std::string fichierRacine, std::set<std::string> misDeCote = {});

  // Writes the whole site. Nothing is written when the producer's kind
  // folder cannot be created; a file that cannot be written raises
  // EInOutError (the files written before stay).
  void Produire();

  // The text of data file 0 ("_bandeau.js") to 5 ("_signature.js"), from
  // the tables as last listed.
  std::string DonneesFichier(Integer numero) const;
  // The lines of a "<#TAG>" of the data files (CR LF ended; "" for a tag
  // that is not one of ours).
  std::string RemplacerBalise(const std::string& balise) const;
  // Lists the images and descriptors of every published kind.
  void ListerPublications();

  const std::string& Racine() const { return racine_; }

 private:
  void EcrireFichier(const std::string& nom, const std::string& texte) const;
  std::string LibellePeriode(const TPublication& image) const;

  Byte genre_;
  std::string fichierRacine_;
  std::string racine_;
  std::set<std::string> misDeCote_;
  TTablePublications images_;
  TTablePublications descripteurs_;
};

// Produces the site for a kind (0, 2 or 5) in the folder of that root file,
// the images of the stems `misDeCote` left out.
void ProduirePages(Byte genre, const std::string& fichierRacine, const std::set<std::string>& misDeCote = {});
// The names of the six data files, by number.
const char* NomFichierDonnees(Integer numero);
