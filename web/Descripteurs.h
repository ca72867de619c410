// The descriptors of a publication: one "<stem>.xml" per published resource
// in its kind folder (the options of the run that published it and its
// grids, each with its footnotes), and "_infos.xml" in the root folder.
// XML 1.0, declared ISO-8859-1, standalone.
//
//   EcrireInfos({&rapport, &grille, &image}, grilles)   // the document's bytes
//   SupprimerFichiersDecrits(dossierGenre, octets, ".htm")
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"

class TProprietes;
class TXMLDocument;

// One block of footnotes of a grid: its title (HTML) and its lines (HTML).
struct TBlocRenvois {
  std::string Titre;
  std::vector<std::string> Lignes;
  bool operator==(const TBlocRenvois&) const = default;
};

// One published grid: its image stem and its footnotes with their font.
struct TGrillePubliee {
  std::string Radical;
  std::string PoliceNom;
  Integer PoliceTaille = 0;
  std::vector<TBlocRenvois> Renvois;
  bool operator==(const TGrillePubliee&) const = default;
};
using TListeGrillesPubliees = std::vector<TGrillePubliee>;

// The options of the run as property trees (any may be null: its element is
// written empty): report, grid printable, image target.
struct TOptionsDescripteur {
  const TProprietes* Rapport = nullptr;
  const TProprietes* Grille = nullptr;
  const TProprietes* Image = nullptr;
};

// A resource's descriptor.
std::string EcrireInfos(const TOptionsDescripteur& options, const TListeGrillesPubliees& grilles);
// The root descriptor: the product element only.
std::string EcrireInfosRacine(const std::string& version);
// The grids a descriptor lists, in order (none when it has no
// "ListeFichierPNG"). A malformed document raises EXMLDocError.
TListeGrillesPubliees LireGrilles(const std::string& octets);
// Reads the options of a descriptor into the trees (older descriptors'
// options brought to the current form first). A malformed document, or one
// holding a value the trees cannot take, raises EXMLDocError.
void LireInfos(const std::string& octets, TProprietes& rapport, TProprietes& grille, TProprietes& image);

// Deletes, in the kind folder, the files a descriptor lists: per PNG grid
// its ".png", per older GIF grid its ".gif" and its page (the root file's
// extension). Only names in our stem form are used, and only files that
// exist, inside the kind folder, are deleted. Answers the number deleted.
// A malformed document raises EXMLDocError.
Integer SupprimerFichiersDecrits(const std::string& dossierGenre, const std::string& octets,
                                 const std::string& extensionPages);
// The same for its older GIF grids alone.
Integer SupprimerFichiersGifDecrits(const std::string& dossierGenre, const std::string& octets,
                                    const std::string& extensionPages);
// Deletes the files a descriptor file lists, then the descriptor itself.
void SupprimerPublication(const std::string& fichierDescripteur, const std::string& extensionPages);
