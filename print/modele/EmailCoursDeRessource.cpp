/*
 * Prepares the mails that carry printed course lists. The two text functions set, by kind of list,
 * which recipients are offered, which are chosen at first, and the subject and text for each.
 * TEmailCoursDeRessource then gives the printed output to the resources of PagesParRessource: page
 * images by page number, and the PDF as a document. Names are put into the texts as tags, not as
 * actual names.
 */
#include "print/modele/EmailCoursDeRessource.h"

#include <algorithm>
#include <cstdio>

#include "framework/Traduction.h"
#include "print/options/OptionsRapport.h"

const char* const NomVersionImprimable = "VersionImprimable.pdf";

namespace {

// The name tags of a teacher, a student and a diploma.
std::string TN() { return TBaliseImp::Balise(1); }
std::string SN() { return TBaliseImp::Balise(0); }
std::string DN() { return TBaliseImp::Balise(2); }

// The heading opens the mail's text, above the introduction; no document
// name, so the attached document keeps its own.
void Textes(TOptionsEmail& o, Integer genre, const std::string& objet, const std::string& entete,
            const std::string& introduction) {
  o.DefinirTextesMail(genre, objet, "", entete + "\r\n" + introduction);
}

// Both arguments are sets of recipient bits; the chosen ones should be among those offered.
void Offrir(TOptionsEmail& o, Byte proposes, Byte choisis) {
  o.GenresProposes = proposes;
  o.DefinirGenresChoisis(choisis);
}

constexpr Byte Eleves = BitDestinataire(DestinataireEleve);
constexpr Byte Professeurs = BitDestinataire(DestinataireProfesseur);
constexpr Byte Autres = BitDestinataire(DestinataireAutre);

}  // namespace

// Only teachers' lists are mailed here; any other kind clears both sets and leaves the texts as
// they were.
void DefinirTextesEmailCumul(TOptionsEmail& o, TGenreImpCours genre) {
  if (genre != TGenreImpCours::Enseignants) {
    Offrir(o, 0, 0);
    return;
  }
  Offrir(o, Professeurs | Autres, Professeurs);
  const std::string liste = TraduireCle("EcrImpCoursDeRessourceListeDesCours");
  const std::string t = TraduireCle("SupImpressionEmailDeLEnseignant") + " " + TN();
  Textes(o, DestinataireProfesseur, "Votre liste de cours",
         liste + " " + TraduireCle("SupImpressionEmploiDuTempsDe") + " " + TN(),
         "Veuillez trouver votre liste de cours.");
  // The teacher is addressed directly in the text above, while other recipients need the teacher's
  // tag in the subject, heading and introduction to know whose list it is.
  Textes(o, DestinataireAutre, liste + " " + t, liste + " " + t, "Veuillez trouver la liste de cours " + t + ".");
}

void DefinirTextesEmailOWK(TOptionsEmail& o, TGenreImpCours genre) {
  const std::string edt = "Emploi du temps en liste";
  const std::string de = TraduireCle("SupImpressionEmploiDuTempsDe");
  switch (genre) {
    case TGenreImpCours::Enseignants: {
      Offrir(o, Professeurs | Autres, Professeurs);
      const std::string t = TraduireCle("SupImpressionEmailDeLEnseignant") + " " + TN();
      Textes(o, DestinataireProfesseur, "Votre emploi du temps en liste", edt + " " + de + " " + TN(),
             "Veuillez trouver votre emploi du temps en liste.");
      Textes(o, DestinataireAutre, edt + " " + t, edt + " " + t,
             "Veuillez trouver l'emploi du temps en liste " + t + ".");
      break;
    }
    case TGenreImpCours::Diplomes: {
      Offrir(o, Eleves | Professeurs | Autres, Eleves | Professeurs);
      // A diploma's list belongs to no single reader, so the three kinds of recipient share the
      // same wording; others are offered but not chosen at first.
      for (Integer k : {DestinataireEleve, DestinataireProfesseur, DestinataireAutre})
        Textes(o, k, edt + " " + DN(), edt + " " + DN(), "Veuillez trouver l'emploi du temps en liste " + DN() + ".");
      break;
    }
    case TGenreImpCours::Etudiants: {
      Offrir(o, Eleves | Autres, Eleves);
      // Students can share a name, so the text for other recipients adds the diploma's tag.
      const std::string s = TraduireCle("SupImpressionEmailDeLEtudiant") + " " + SN() + ", " + DN();
      Textes(o, DestinataireEleve, "Votre emploi du temps en liste", edt + " " + de + " " + SN(),
             "Veuillez trouver votre emploi du temps en liste.");
      Textes(o, DestinataireAutre, edt + " " + s, edt + " " + s,
             "Veuillez trouver l'emploi du temps en liste " + s + ".");
      break;
    }
    // Nothing is offered for groupings, so no text is set.
    case TGenreImpCours::Regroupements: Offrir(o, 0, 0); break;
  }
}

std::string NomPageEmail(Integer page) {
  char nom[32];
  // Pads to three digits: page 7 gives REPORT007.png, and page 1234 keeps its four digits. The
  // buffer has room for any int.
  std::snprintf(nom, sizeof nom, "REPORT%.3d.png", int(page));
  return nom;
}

// Pages count from 1. The search goes through all the resources without stopping at the first
// match, since one page can belong to several of them.
void TEmailCoursDeRessource::AjouterPagePNG(Integer page, const std::string& png) {
  if (!PagesParRessource || page < 1) return;
  const std::string nom = NomPageEmail(page);
  // For a PDF the image goes without the last argument, as the document itself comes from
  // AjouterPDF; otherwise the same image fills both roles.
  const bool versionPdf = TypeDocument == DocumentPdf;
  Cardinal ressource = 0;
  std::vector<Cardinal>* pages = nullptr;
  auto& table = *PagesParRessource;
  for (bool encore = table.Premier(ressource, pages); encore; encore = table.Suivant(ressource, pages))
    if (pages && std::binary_search(pages->begin(), pages->end(), Cardinal(page)))
      AjouterImages(ressource, &png, "", nom, versionPdf ? nullptr : &png);
}

// Does nothing unless the document type is PDF. The page lists are not consulted: each resource in
// the table gets the given document, under the same fixed name.
void TEmailCoursDeRessource::AjouterPDF(const std::string& pdf) {
  if (!PagesParRessource || TypeDocument != DocumentPdf) return;
  Cardinal ressource = 0;
  std::vector<Cardinal>* pages = nullptr;
  auto& table = *PagesParRessource;
  for (bool encore = table.Premier(ressource, pages); encore; encore = table.Suivant(ressource, pages))
    AjouterDocument(ressource, pdf, NomVersionImprimable);
}
