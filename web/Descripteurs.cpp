/*
 * Writes and reads the XML descriptors that accompany published grids, and uses them to delete
 * what a publication left on disk. EcrireInfos stores three option trees and the list of grids;
 * LireInfos and LireGrilles each read back one half of that document. The deletion functions trust
 * no listed name directly: each goes through CheminSur before SupprimerSiExiste.
 * SupprimerPublication chains the whole, and removes the descriptor last because it holds the list
 * of files.
 */
#include "web/Descripteurs.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "database/Proprietes.h"
#include "database/SauvegardeurXML.h"
#include "framework/DocumentXML.h"
#include "web/OutilsPublication.h"

namespace fs = std::filesystem;

namespace {

// Shared by both writers so that their documents carry the same declaration.
void PreparerDocument(TXMLDocument& doc) {
  doc.SetVersion("1.0");
  doc.SetEncoding("ISO-8859-1");
  doc.SetStandalone("yes");
}

// Returns the first child of that name, or an empty node when the parent is empty or nothing
// matches. Callers can thus chain lookups and test the last result alone.
IXMLNode Enfant(IXMLNode parent, const std::string& nom) {
  if (!parent) return {};
  for (IXMLNode n : parent.ChildElements())
    if (n.NodeName() == nom) return n;
  return {};
}

// The child elements of the named child (none when it is absent).
std::vector<IXMLNode> EnfantsDe(IXMLNode parent, const std::string& nom) {
  IXMLNode n = Enfant(parent, nom);
  return n ? n.ChildElements() : std::vector<IXMLNode>{};
}

// The target's own value always wins, and a missing source leaves the target untouched, so running
// the migration twice changes nothing more.
void CopierSiAbsent(const TProprietes& source, const std::string& cheminSource, TProprietes& cible,
                    const std::string& cheminCible) {
  TypeValeurProp valeur;
  if (cible.Existe(cheminCible) || !source.Chercher(cheminSource, valeur)) return;
  if (valeur.Genre == tvProprietes) return;  // trees are not copied by this step
  cible.EcrireValeur(cheminCible, valeur);
}

// Older descriptors' options brought to the current form; each step adds
// only what is missing.
void MigrerOptions(IXMLNode parametre, TProprietes& rapport, TProprietes& grille, TProprietes& image) {
  CopierSiAbsent(rapport, "Orientation", image, "Orientation");
  // Options once gathered under "Imprimable" are read into a scratch tree, then spread over the
  // grid options.
  if (IXMLNode ancien = Enfant(parametre, "Imprimable")) {
    TProprietes travail;
    TSauvegardeurXML::Lire(travail, ancien);
    CopierSiAbsent(travail, "EstRenvoisParBloc", grille, "EstRenvoisParBloc");
    CopierSiAbsent(travail, "GestionRenvois", grille, "GestionRenvois");
    // The font is taken as a group: a grid that already has any "Police" entry keeps it whole. The
    // test stands before the loop so that the first name copied does not stop the next ones.
    if (travail.Existe("Police") && !grille.Existe("Police")) {
      for (const char* nom : {"Police.Nom", "Police.TailleMin", "Police.TailleSouhaitee"})
        CopierSiAbsent(travail, nom, grille, nom);
    }
  }
  // A first and last day become one entry per day: 0 and 4 give Jour0 to Jour4. An existing
  // JoursUtiles is left alone.
  if (grille.Existe("RenduGrille.JourDebut") && grille.Existe("RenduGrille.JourFin") &&
      !grille.Existe("RenduGrille.JoursUtiles")) {
    // Counted in 64 bits: a damaged end at the top of the range ends the walk.
    const Int64 debut = grille.LireEntier("RenduGrille.JourDebut", 0);
    const Int64 fin = grille.LireEntier("RenduGrille.JourFin", -1);
    // At most 64 days are written, whatever the end read: from 0 to 1000000 stops after Jour63. An
    // end before the start writes none.
    for (Int64 d = debut; d <= fin && d - debut < 64; ++d) {
      TypeValeurProp jour;
      CardinalEnValeurProp(Cardinal(d), jour);
      grille.EcrireValeur("RenduGrille.JoursUtiles.Jour" + std::to_string(d), jour);
    }
  }
}

// The file of the kind folder that a listed name designates, when the name
// is one of our stems and the file lies inside the folder.
bool CheminSur(const fs::path& dossier, const std::string& nom, const std::string& extension, fs::path& chemin) {
  // The extension must start with a dot and hold no separator, since it is appended to the name as
  // it stands.
  if (!RadicalValide(nom) || extension.empty() || extension[0] != '.') return false;
  if (extension.find_first_of("/\\") != std::string::npos) return false;
  chemin = dossier / (nom + extension);
  std::error_code e;
  // Resolves links and relative parts before comparing folders, and accepts a file that does not
  // exist. `chemin` is filled even when the result is false, so use it only after true.
  const fs::path reel = fs::weakly_canonical(chemin, e);
  const fs::path base = fs::weakly_canonical(dossier, e);
  return !e && reel.parent_path() == base;
}

// Folders are left alone, and failures give false instead of an exception. Callers add the result
// to a count, so a file already gone counts for 0.
bool SupprimerSiExiste(const fs::path& chemin) {
  std::error_code e;
  if (!fs::is_regular_file(chemin, e)) return false;
  return fs::remove(chemin, e);
}

}  // namespace

// The font belongs to the grid but is written on each of its Renvois blocks, where LireGrilles
// looks for it.
std::string EcrireInfos(const TOptionsDescripteur& options, const TListeGrillesPubliees& grilles) {
  TXMLDocument doc;
  PreparerDocument(doc);
  IXMLNode document = doc.CreerElementRacine("Document");
  IXMLNode parametre = document.AddChild("ParametrePublication");
  TSauvegardeurXML::Ecrire(options.Rapport, parametre.AddChild("Rapport"));
  TSauvegardeurXML::Ecrire(options.Grille, parametre.AddChild("Grille"));
  TSauvegardeurXML::Ecrire(options.Image, parametre.AddChild("Image"));
  IXMLNode liste = document.AddChild("ListeFichierPNG");
  for (const TGrillePubliee& g : grilles) {
    IXMLNode fichier = liste.AddChild("FichierPng");
    fichier.SetAttribute("nom", g.Radical);
    for (const TBlocRenvois& bloc : g.Renvois) {
      IXMLNode renvois = fichier.AddChild("Renvois");
      renvois.SetAttribute("titre", bloc.Titre);
      renvois.SetAttribute("fontNom", g.PoliceNom);
      renvois.SetAttribute("fontTaille", std::to_string(g.PoliceTaille));
      // Numbering restarts at 1 in each block.
      Integer numero = 1;
      for (const std::string& ligne : bloc.Lignes) {
        IXMLNode l = renvois.AddChild("Ligne");
        l.SetAttribute("numero", std::to_string(numero++));
        l.SetText(ligne);
      }
    }
  }
  return doc.SaveToXML();
}

std::string EcrireInfosRacine(const std::string& version) {
  TXMLDocument doc;
  PreparerDocument(doc);
  IXMLNode produit = doc.CreerElementRacine("Document").AddChild("Zendrovalique");
  produit.SetAttribute("Version", version);
  produit.SetAttribute("Copyright", "QUILLON SAVARET");
  return doc.SaveToXML();
}

// Rebuilds the list in document order; the "numero" attributes are not read. When blocks carry
// different fonts, the last one read is kept for the grid.
TListeGrillesPubliees LireGrilles(const std::string& octets) {
  TXMLDocument doc;
  doc.LoadFromXML(octets);
  TListeGrillesPubliees grilles;
  for (IXMLNode fichier : EnfantsDe(doc.DocumentElement(), "ListeFichierPNG")) {
    if (fichier.NodeName() != "FichierPng") continue;
    TGrillePubliee g;
    g.Radical = fichier.GetAttribute("nom");
    for (IXMLNode renvois : fichier.ChildElements()) {
      if (renvois.NodeName() != "Renvois") continue;
      TBlocRenvois bloc;
      bloc.Titre = renvois.GetAttribute("titre");
      g.PoliceNom = renvois.GetAttribute("fontNom");
      try {
        // A missing or non-numeric size throws and becomes 0, while "12pt" reads as 12 because
        // std::stoi stops at the first non-digit.
        g.PoliceTaille = std::stoi(renvois.GetAttribute("fontTaille"));
      } catch (const std::exception&) {
        g.PoliceTaille = 0;
      }
      for (IXMLNode ligne : renvois.ChildElements())
        if (ligne.NodeName() == "Ligne") bloc.Lignes.push_back(ligne.Text());
      g.Renvois.push_back(std::move(bloc));
    }
    grilles.push_back(std::move(g));
  }
  return grilles;
}

void LireInfos(const std::string& octets, TProprietes& rapport, TProprietes& grille, TProprietes& image) {
  TXMLDocument doc;
  doc.LoadFromXML(octets);
  IXMLNode parametre = Enfant(doc.DocumentElement(), "ParametrePublication");
  // Emptied only after the document has loaded: if loading throws, the caller's trees keep their
  // content. A failure further down can leave them partly filled.
  rapport.Vider();
  grille.Vider();
  image.Vider();
  // A value the trees cannot take (a bad number, an unknown tag, a kind
  // other than the one expected) makes the document as unusable as a
  // malformed one: one error for the callers.
  try {
    if (IXMLNode n = Enfant(parametre, "Rapport")) TSauvegardeurXML::Lire(rapport, n);
    if (IXMLNode n = Enfant(parametre, "Grille")) TSauvegardeurXML::Lire(grille, n);
    if (IXMLNode n = Enfant(parametre, "Image")) TSauvegardeurXML::Lire(image, n);
    // Runs last, since it decides what to add from what the three trees already hold.
    MigrerOptions(parametre, rapport, grille, image);
  } catch (const EXMLDocError&) {
    throw;
  } catch (const Exception& e) {
    throw EXMLDocError(e.Message);
  }
}

// Each listed name may stand for two files, the image and its page, counted separately; the result
// is the number really deleted.
Integer SupprimerFichiersGifDecrits(const std::string& dossierGenre, const std::string& octets,
                                    const std::string& extensionPages) {
  TXMLDocument doc;
  doc.LoadFromXML(octets);
  const fs::path dossier(dossierGenre);
  Integer nombre = 0;
  fs::path chemin;
  for (IXMLNode n : EnfantsDe(doc.DocumentElement(), "ListeFichierGIF")) {
    const std::string nom = n.GetAttribute("nom");
    if (CheminSur(dossier, nom, ".gif", chemin)) nombre += SupprimerSiExiste(chemin);
    if (CheminSur(dossier, nom, extensionPages, chemin)) nombre += SupprimerSiExiste(chemin);
  }
  return nombre;
}

Integer SupprimerFichiersDecrits(const std::string& dossierGenre, const std::string& octets,
                                 const std::string& extensionPages) {
  // The older GIF list is handled first. PNG entries have no page, so `extensionPages` matters
  // here alone.
  Integer nombre = SupprimerFichiersGifDecrits(dossierGenre, octets, extensionPages);
  TXMLDocument doc;
  doc.LoadFromXML(octets);
  const fs::path dossier(dossierGenre);
  fs::path chemin;
  for (IXMLNode n : EnfantsDe(doc.DocumentElement(), "ListeFichierPNG"))
    if (CheminSur(dossier, n.GetAttribute("nom"), ".png", chemin)) nombre += SupprimerSiExiste(chemin);
  return nombre;
}

void SupprimerPublication(const std::string& fichierDescripteur, const std::string& extensionPages) {
  std::ifstream entree(fichierDescripteur, std::ios::binary);
  if (!entree) return;
  const std::string octets((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
  // Closed before the deletion below, because Windows refuses to remove a file that is still open.
  entree.close();
  // If the descriptor cannot be parsed, the exception leaves here and the descriptor stays on
  // disk.
  SupprimerFichiersDecrits(fs::path(fichierDescripteur).parent_path().string(), octets, extensionPages);
  std::error_code e;
  fs::remove(fichierDescripteur, e);
}
