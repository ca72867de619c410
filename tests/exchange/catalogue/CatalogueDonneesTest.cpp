/*
 * Checks the import and export catalogue at two levels: the constant tables, turned row by row
 * into text and compared with the expected rows, and the list of kinds and fields built from those
 * tables. Tests on the built list create a catalogue of their own, so moving columns in one test
 * does not reach the next; the last test looks at the program's shared list. Default columns are
 * read back as a list of names in which an empty name marks a free column. The expected rows and
 * the column counts in the later tests describe the same fields, so a moved column may need a
 * change in both.
 */
#include "exchange/catalogue/CatalogueDonnees.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <vector>

#include "exchange/import/ControlesImport.h"
#include "framework/Traduction.h"

namespace catalogue_donnees_test {

// Every field of every kind as "id|key name|short caption key|long caption
// key|type|length|import column|export column|functions" ("-" for a missing
// direction; "c" an import check, "g" an export getter).
const std::vector<std::pair<int, std::vector<std::string>>> Attendus = {
    {0,
     {"1|Numéro|SupImportExportNumeroC|SupConstN°_matière4|256|10|-|0|-g",
      "2|ColMatiereCode|SupImportExportCodeC|SupConstCode|256|17|1|1|cg",
      "3|ColMatiereLibelle|SupImportExportLibelleC|SupConstLibellé2|256|31|2|2|cg",
      "4|ColMatiereFamille|SupImportExportFamilleC|SupConstFamille1|256|29|3|3|cg",
      "5|ColMatiereMHJ|SupImportExportMhJournalierC|SupConstMh_journalier2|7|6|4|4|cg",
      "6|ColMatiereLibelleLong|SupImportExportLibelleLongC|SupConstLibellé_long3|256|66|5|5|cg",
      "7|ColMatiereMHH|SupImportExportMhHebdomadaireC|SupConstMh_hebdomadaire2|7|6|6|6|cg",
      "8|ColMatiereIdentifiant|SupImportExportIdentC|SupConstIdentifiant|256|81|7|7|cg",
     }},
    {7,
     {"8|CodeCursus|SupImportExportCodeCursusC|SupImportExportCodeCursus|256|0|1|-|c-",
      "9|NomCursus|SupImportExportNomCursusC|SupImportExportNomCursus|256|0|2|-|c-",
      "1|CodeModule|SupImportExportCodeModuleC|SupImportExportCodeModule|256|0|3|-|c-",
      "2|NomModule|SupImportExportNomModuleC|SupImportExportNomModule|256|0|4|-|c-",
      "3|CodeMatiereModule|SupImportExportCodeMatiereC|SupImportExportCodeMat|256|0|5|-|c-",
      "4|CodeLibelleModule|SupImportExportLibelleMatiereC|SupImportExportNomMat|256|0|6|-|c-",
      "5|IdentMatiereModule|SupImportExportIdentMatiereC|SupImportExportIdentMatiere|256|0|7|-|c-",
      "6|TypeModule|SupImportExportTypeC|SupConstType1|256|0|8|-|c-",
      "7|DureeModule|SupImportExportDureeC|SupConstDurée|256|0|9|-|c-",
     }},
    {1,
     {"1|Numéro|SupImportExportNumeroC|SupConstN°_enseignant3|256|10|-|0|-g",
      "2|ColProfCivilite|SupImportExportCiviliteC|SupConstCivilité2|256|6|1|1|cg",
      "10|ColProfCode|SupImportExportCodeC|SupConstCode|256|17|2|2|cg",
      "3|ColProfNom|SupImportExportNomProfesseurC|SupConstNomProf|256|31|3|3|cg",
      "16|NomJF|SupImportExportNomJFC|SupImportExportNomJFProf|256|31|4|4|cg",
      "11|ColProfPrenom|SupImportExportPrenomC|SupConstPrénom2|256|31|5|5|cg",
      "4|ColProfFamille|SupImportExportFamilleC|SupConstFamille1|256|29|6|6|cg",
      "5|ColProfApportAnnuel|SupImportExportApportC|SupConstApport1|7|8|7|7|cg",
      "9|ColProfMHJ|SupImportExportMhJournalierC|SupConstMh_journalier2|7|6|8|8|cg",
      "13|ColProfMHH|SupImportExportMhHebdomadaireC|SupConstMh_hebdomadaire2|7|6|9|9|cg",
      "12|ColProfEmail|SupImportExportEMailC|SupConstAdresse_mail2|256|51|10|10|cg",
      "17|DateNaiss|SupImportExportNaissanceC|SupConstNaissance|7|11|11|11|cg",
      "18|Adresse1|SupImportExportAdresse1C|SupConstAdresse1|256|61|12|12|cg",
      "19|Adresse2|SupImportExportAdresse2C|SupConstAdresseAdresse2|256|61|13|13|cg",
      "20|CodePostal|SupImportExportCodePostalC|SupConstCodePostal|256|6|14|14|cg",
      "21|Ville|SupImportExportVilleC|SupConstVille|256|31|15|15|cg",
      "22|TelFixe|SupImportExportTelFixeC|SupConstTelFixe|256|21|16|16|cg",
      "23|TelPortable|SupImportExportTelPortC|SupConstTelPort|256|21|17|17|cg",
      "24|ColProfIdentifiant|SupImportExportIdentC|SupConstIdentifiant|256|81|18|18|cg",
      "25|ColProfMatiere|SupImportExportMatiereC|SupImportExportNomMat|256|255|19|19|cg",
      "26|ColProfCodeMatiere|SupImportExportCodeMatiereC|SupImportExportCodeMat|256|255|20|20|cg",
      "27|ColProfIdentMatiere|SupImportExportIdentMatiereC|SupImportExportIdentMatiere|256|255|21|21|cg",
      "28|ColProfMotDePasse|SupImportExportMDPC|SupConstMot_de_passe3|256|0|22|-|c-",
      "6|ColProfOccAnnuel|SupImportExportOccupationC|SupConstOccupation1|7|8|-|22|-g",
      "7|ColProfOccPond|SupImportExportOccupPondereC|SupConstOccup._pondé.6|7|8|-|23|-g",
      "15|ColProfPond|SupImportExportPonderationC|SupConstPondération2|7|8|-|24|-g",
      "8|ColProfEcartAnnuel|SupImportExportEcartC|SupConstEcart1|7|8|-|25|-g",
      "14|ColProfOccPeriode|SupImportExportOccupationPeriodeC|SupImportExportOccupationPeriode|7|8|-|26|-g",
      "104|ColProfNbMois|SupImportExportNbMoisC|SupImportExportNbMois|3|6|-|0|-g",
      "105|ColProfQuotiteMensuelle|SupImportExportApportMensuelC|SupImportExportApportMensuel|7|6|-|0|-g",
      "106|ColProfModeCalcul|SupImportExportModeC|SupConstMode1|256|6|-|0|-g",
      "107|ColProfT1|SupImportExportT1C|SupConstT12|7|7|-|0|-g",
      "108|ColProfStatut|SupImportExportStatutC|SupConstStatut1|256|30|-|0|-g",
      "109|ColProfCoefficient|SupImportExportCoefficientC|SupConstCoefficient1|5|6|-|0|-g",
      "110|ColProfT2Th|SupImportExportT2C|SupConstT22|7|6|-|0|-g",
      "111|ColProfT3|SupImportExportT3C|SupConstT32|7|6|-|0|-g",
      "112|ColProfT1MaxHebdo|SupImportExportMaxHebdoC|SupImportExportMaxHebdo|7|6|-|0|-g",
      "113|ColProfT1MaxCycle|SupImportExportMaxCycleC|SupImportExportMaxCycle|7|6|-|0|-g",
      "114|ColProfT1Annuel|SupImportExportT1AnnuelC|SupImportExportT1AnnuelL|7|6|-|0|-g",
      "115|ColProfT2ThAnnuel|SupImportExportT2ThAnnuelC|SupImportExportT2ThAnnuelL|7|6|-|0|-g",
      "116|ColProfT3AnnuelPourHS|SupImportExportT3AnnuelPourHSC|SupImportExportT3AnnuelPourHSL|7|6|-|0|-g",
      "117|ColProfA1|SupImportExportA1AnnuelC|SupImportExportA1AnnuelL|7|6|-|0|-g",
      "118|ColProfT1Disponible|SupImportExportT1DisponibleAnnuelC|SupImportExportT1DisponibleAnnuelL|7|6|-|0|-g",
      "119|ColProfT3Disponible|SupImportExportT3DisponibleAnnuelC|SupImportExportT3DisponibleAnnuelL|7|6|-|0|-g",
      "120|ColProfHSS|SupImportExportHSSC|SupImportExportHSSL|7|6|-|0|-g",
      "121|ColProfHSA|SupImportExportHSAC|SupImportExportHSAL|7|6|-|0|-g",
      "122|ColProfA2|SupImportExportA2C|SupImportExportA2L|7|6|-|0|-g",
      "123|ColProfHC|SupImportExportHCC|SupImportExportHCL|7|6|-|0|-g",
      "124|ColProfT1Realise|SupImportExportT1RealiseC|SupImportExportT1RealiseL|7|6|-|0|-g",
      "125|ColProfT2ThRealise|SupImportExportT2ThRealiseC|SupImportExportT2ThRealiseL|7|6|-|0|-g",
      "126|ColProfT3Realise|SupImportExportT3RealiseC|SupImportExportT3RealiseL|7|6|-|0|-g",
      "127|ColProfA1Realise|SupImportExportA1RealiseC|SupImportExportA1RealiseL|7|6|-|0|-g",
      "128|ColProfTotal1Realise|SupImportExportTotal1RealiseC|SupImportExportTotal1RealiseL|7|6|-|0|-g",
      "129|ColProfA2Realise|SupImportExportA2RealiseC|SupImportExportA2RealiseL|7|6|-|0|-g",
      "130|ColProfTempDisponible|SupImportExportTempsDisponibleC|SupImportExportTempsDisponibleL|7|6|-|0|-g",
      "131|ColProfT1Restant|SupImportExportT1RestantC|SupImportExportT1RestantL|7|6|-|0|-g",
      "132|ColProfT2ThRestant|SupImportExportT2ThRestantC|SupImportExportT2ThRestantL|7|6|-|0|-g",
      "133|ColProfT3Restant|SupImportExportT3RestantC|SupImportExportT3RestantL|7|6|-|0|-g",
      "134|ColProfA1Restant|SupImportExportA1RestantC|SupImportExportA1RestantL|7|6|-|0|-g",
      "135|ColProfA2Restant|SupImportExportA2RestantC|SupImportExportA2RestantL|7|6|-|0|-g",
      "100|ColProfT1Periode|SupImportExportT1C|SupConstT12|7|8|-|0|-g",
      "101|ColProfT2ThPeriode|SupImportExportT2C|SupConstT22|7|8|-|0|-g",
      "102|ColProfT2ThRealisePeriode|SupImportExportT2ThRealiseC|SupImportExportT2ThRealiseL|7|8|-|0|-g",
      "103|ColProfT3RealisePeriode|SupImportExportT3RealiseC|SupImportExportT3RealiseL|7|8|-|0|-g",
     }},
    {3,
     {"1|Numéro|SupImportExportNumeroC|SupConstN°_diplôme4|256|21|-|0|-g",
      "2|ColClasseCode|SupImportExportCodeC|SupConstCode|256|255|1|1|cg",
      "3|ColClasseNom|SupImportExportNomC|SupConstNom|256|255|2|2|cg",
      "4|ColClasseFamille|SupImportExportFamilleC|SupConstFamille1|256|29|3|3|cg",
      "5|ColClasseEffSaisi|SupImportExportEffectifC|SupColonEffSaisiLong|3|7|4|4|cg",
      "6|ColClasseMHJ|SupImportExportMhJournalierC|SupConstMh_journalier2|7|8|5|5|cg",
      "10|ColClasseMHH|SupImportExportMhHebdomadaireC|SupConstMh_hebdomadaire2|7|6|6|6|cg",
      "7|ColClasseOccAnnuel|SupImportExportOccupationC|SupConstOccupation1|7|8|-|7|-g",
      "8|ColClasseCalendrier|SupImportExportCalendrierC|SupConstCalendrier1|256|31|7|8|cg",
      "9|ColClasseLibelleLong|SupImportExportLibelleLongC|SupConstLibellé_long3|256|74|8|9|cg",
      "11|ColClasseCursus|SupImportExportCursusC|SupConstCursus1|256|31|9|10|cg",
      "12|ColClasseEffCalcule|SupImportExportEffectifCalculeC|SupImportExportNombreEtaudiants|3|7|-|11|-g",
      "13|ColClasseIdentifiant|SupImportExportIdentC|SupConstIdentifiant|256|81|10|12|cg",
      "14|IdentEleveClasse|SupImportExportIdentEleveC|SupImportExportIdentEleve|256|81|-|13|-g",
     }},
    {12,
     {"1|Numéro|SupImportExportNumeroC|SupConstN°_Eleve|256|7|-|0|-g",
      "2|ColEleveNom|SupImportExportNomProfesseurC|SupImportExportNomEleve|256|26|1|1|cg",
      "13|NomJFEleve|SupImportExportNomJFC|SupImportExportNomJFEleve|256|26|2|2|cg",
      "3|ColElevePrenom|SupImportExportPrenomC|SupConstPrénom2|256|26|3|3|cg",
      "4|ColEleveNaissance|SupImportExportNaissanceC|SupConstNaissance|7|11|4|4|cg",
      "11|LieuNaissance|SupImportExportLieuNaissanceC|SupConstLieuNaissance|256|31|5|5|cg",
      "9|Nationalité|SupImportExportNationaliteC|SupConstNationalite|256|31|6|6|cg",
      "5|ColEleveSexe|SupImportExportSexeC|SupConstSexe|256|5|7|7|cg",
      "10|EMail|SupImportExportEMailC|SupConstAdresse_mail2|256|61|8|8|cg",
      "14|Adresse1|SupImportExportAdresse1C|SupConstAdresse1|256|61|9|9|cg",
      "15|Adresse2|SupImportExportAdresse2C|SupConstAdresseAdresse2|256|61|10|10|cg",
      "16|CodePostal|SupImportExportCodePostalC|SupConstCodePostal|256|6|11|11|cg",
      "17|Ville|SupImportExportVilleC|SupConstVille|256|31|12|12|cg",
      "18|TelFixe|SupImportExportTelFixeC|SupConstTelFixe|256|21|13|13|cg",
      "19|TelPort|SupImportExportTelPortC|SupConstTelPort|256|21|14|14|cg",
      "7|ColEleveNoNation|SupImportExportNumeroNationalC|SupConstNumeroNational|256|17|15|15|cg",
      "12|CodeDiplome|SupImportExportCodeDiplomeC|SupImportExportCodeClasse|256|17|16|16|cg",
      "6|ColEleveClasse|SupImportExportDiplomeC|SupImportExportNomClasse|256|31|17|17|cg",
      "24|IdentDiplome|SupImportExportIdentDiplomeC|SupImportExportIdentClasse|256|81|18|18|cg",
      "8|Redoublant|SupImportRedoublantC|SupConstRedoublant|256|11|19|19|cg",
      "20|Cursus|SupImportExportCursusC|SupConstCursus1|256|61|20|20|cg",
      "21|ModaliteAdmission|SupImportExportModAdmissionC|SupConstModaliteAdmission|256|60|21|21|cg",
      "22|ColEleveFamille|SupImportExportFamilleC|SupConstFamille1|256|29|22|22|cg",
      "23|ColEleveIdentifiant|SupImportExportIdentC|SupConstIdentifiant|256|81|23|23|cg",
     }},
    {2,
     {"1|Numéro|SupImportExportNumeroC|SupConstN°_groupe3|256|10|-|0|-g",
      "5|ColGroupeCode|SupImportExportCodeC|SupConstCode|256|17|1|1|cg",
      "2|ColGroupeNom|SupImportExportNomC|SupConstNom|256|30|2|2|cg",
      "3|ColGroupeEffSaisi|SupImportExportEffectifC|SupColonEffSaisiLong|3|6|3|3|cg",
      "6|ColGroupeEffCalcule|SupImportExportEffectifCalculeC|SupColonEffCalculeLong|3|6|-|4|-g",
      "4|ColGroupeOcc|SupImportExportOccupationC|SupConstOccupation1|7|8|-|5|-g",
      "7|ColGroupeIdentifiant|SupImportExportIdentC|SupConstIdentifiant|256|81|4|6|cg",
      "8|IdentEleveGroupe|SupImportExportIdentEleveC|SupImportExportIdentEleve|256|81|-|7|-g",
     }},
    {4,
     {"1|Numéro|SupImportExportNumeroC|SupConstN°_salle3|256|10|-|0|-g",
      "9|ColSalleCode|SupImportExportCodeC|SupConstCode|256|17|1|1|cg",
      "2|ColSalleNom|SupImportExportNomC|SupConstNom|256|31|2|2|cg",
      "3|ColSalleLibelleLong|SupImportExportLibelleLongC|SupConstLibellé_long3|256|74|3|3|cg",
      "4|ColSalleFamille|SupImportExportFamilleC|SupConstFamille1|256|29|4|4|cg",
      "5|ColSalleEff|SupImportExportCapaciteC|SupConstCapacité2|3|6|5|5|cg",
      "6|ColSalleNb|SupImportExportNombreOccurrencesC|SupConstNombre1|3|7|6|6|cg",
      "7|ColSalleOcc|SupImportExportOccupationC|SupConstOccupation1|7|8|-|7|-g",
      "8|ColSalleAcces|SupImportExportProprietaireC|SupConstPropriétaire2|256|5|7|8|cg",
      "10|ColSalleIdentifiant|SupImportExportIdentC|SupConstIdentifiant|256|81|8|9|cg",
      "11|ColSalleSite|SupImportExportSiteC|SupConstSite1|256|31|9|10|cg",
     }},
    {5,
     {"1|Numéro|SupImportExportNumeroC|SupConstN°_cours3|256|13|-|0|-g",
      "2|ColCoursDuree|SupImportExportDureeC|SupConstDurée2|7|7|1|1|cg",
      "3|ColCoursDureeAnnuelle|SupImportExportDureeCumulC|SupConstDurée_cumul.4|7|10|2|2|cg",
      "7|Date début|SupImportExportDateDebutC|SupConstDateDebut|7|11|-|3|-g",
      "8|Date fin|SupImportExportDateFinC|SupConstDateFin|7|11|-|4|-g",
      "37|Domaine|SupImportExportDomaineC|SupImportExportPeriodeSemaines|256|0|3|-|c-",
      "39|CalendrierPeriode|SupImportExportPeriodeCalendrierC|SupImportExportPeriodeCalendrier|256|0|4|-|c-",
      "9|Nb séances|SupImportExportNbSemainesC|SupImportExportNbSemaines|3|7|5|5|cg",
      "10|Jour|SupImportExportJourC|SupConstJour1|256|10|-|6|-g",
      "11|Heure début|SupImportExportHeureDebutC|SupConstHeure_début3|256|6|-|7|-g",
      "12|Heure fin|SupImportExportHeureFinC|SupConstHeure_fin2|256|6|-|8|-g",
      "4|ColCoursTypologie|SupImportExportTypeC|SupConstTypologie1|256|14|6|9|cg",
      "5|Code matière|SupImportExportCodeMatC|SupImportExportCodeMat|256|17|7|10|cg",
      "6|ColCoursMatiere|SupImportExportMatiereC|SupImportExportNomMat|256|31|8|11|cg",
      "32|CoursIdentMatiere|SupImportExportIdentMatiereC|SupImportExportIdentMatiere|256|81|9|12|cg",
      "25|Code enseignant|SupImportExportCodeEnseignantC|SupImportExportCodeEnseignantL|256|16|10|13|cg",
      "28|Nomenseignant|SupImportExportNomEnseignantC|SupImportExportNomEnseignant|256|30|11|14|cg",
      "29|Prenomenseignant|SupImportExportPrenomEnseignantC|SupImportExportPrenomEnseignant|256|30|12|15|cg",
      "40|CoursIdentEleve|SupImportExportIdentEleveC|SupImportExportIdentEleve|256|81|-|16|-g",
      "33|CoursIdentProf|SupImportExportIdentProfC|SupImportExportIdentProf|256|81|13|17|cg",
      "13|ColCoursProf|SupImportExportEnseignantC|SupImportExportPersoEnseignant|256|255|-|18|-g",
      "18|Code diplôme|SupImportExportCodeDiplomeC|SupImportExportCodeClasse|256|16|14|19|cg",
      "14|Libellé diplôme|SupImportExportLibelleDiplomeC|SupImportExportNomClasse|256|255|15|20|cg",
      "34|CoursIdentDiplome|SupImportExportIdentDiplomeC|SupImportExportIdentClasse|256|81|16|21|cg",
      "19|ColCoursClasse|SupImportExportCodeEtLibelleDiplomeC|SupImportExportCodeEtLibelleDiplome|256|47|-|22|-g",
      "26|Code salle|SupImportExportCodeSalleC|SupImportExportCodeSalleL|256|16|17|23|cg",
      "15|ColCoursSalle|SupImportExportSalleC|SupImportExportNomSalle|256|255|18|24|cg",
      "35|CoursIdentSalle|SupImportExportIdentSalleC|SupImportExportIdentSalle|256|81|19|25|cg",
      "16|ColCoursPond|SupImportExportPonderationC|SupConstPondération2|256|255|20|26|cg",
      "27|ColCoursPondT2|SupImportExportPonderationT2C|SupConstPondérationT2|256|255|21|27|cg",
      "17|ColCoursProprietaire|SupImportExportProprietaireC|SupConstPropriétaire2|256|3|22|28|cg",
      "24|ColCoursMemo|SupImportExportMemoC|SupImportExportMemo|256|255|23|29|cg",
      "30|ColCoursEff|SupImportExportEffectifC|SupColonEffSaisiLong|3|6|24|30|cg",
      "31|ColCoursEffCalcule|SupImportExportEffectifCalculeC|SupColonEffCalculeLong|3|17|-|31|-g",
      "20|Cap Valley / Code diplôme|SupExporDefColCODEDIPLOMECVC|SupExporDefColCODEDIPLOMECV|256|17|-|32|-g",
      "22|Cap Valley / Code option|SupExporDefColCODETDOPTIONCVC|SupExporDefColCODETDOPTIONCV|256|17|-|33|-g",
      "36|ColCoursSite|SupImportExportSiteC|SupConstSite1|256|255|25|34|cg",
      "38|Etudiants|SupExporDefColEtudiantsMaj|SupExporDefColEtudiants|256|800|-|35|-g",
     }},
    {11,
     {"1|Numéro|SupImportExportNumeroC|SupImportExportNumeroServiceMatiere|256|7|-|0|-g",
      "2|ColFamilleSM|SupImportExportFamilleC|SupConstFamille1|256|14|-|1|-g",
      "5|ColMatiereSM|SupImportExportMatiereC|SupConstMatière2|256|31|-|2|-g",
      "6|ColProfesseurSM|SupImportExportEnseignantC|SupConstEnseignant1|256|31|-|3|-g",
      "3|ColDiplomeSM|SupImportExportDiplomeC|SupConstDiplome2|256|31|-|4|-g",
      "7|ColDureeEnseigneeSM|SupImportExportDureeC|SupConstDurée2|7|10|-|5|-g",
      "8|ColDureeSurFeriesSM|SupImportExportDureeSurFerieC|SupConstSur_férié4|7|10|-|6|-g",
      "9|ColDureeNonPlacesSM|SupImportExportDureeNonPlaceC|SupConstNon_placés3|7|10|-|7|-g",
      "10|ColDureeTotaleSM|SupImportExportDureeTotalC|SupConstTotal1|7|10|-|9|-g",
     }},
    {8,
     {"1|Numéro|SupImportExportNumeroC|SupConstN°_enseignant3|256|7|-|0|-g",
      "2|ColFamilleSP|SupImportExportFamilleC|SupConstFamille1|256|14|-|1|-g",
      "3|ColProfesseurSP|SupImportExportEnseignantC|SupConstEnseignant1|256|31|-|2|-g",
      "4|ColMatiereSP|SupImportExportMatiereC|SupConstMatière2|256|31|-|3|-g",
      "5|ColDiplomeSP|SupImportExportDiplomeC|SupConstDiplome2|256|31|-|4|-g",
      "6|ColApportSP|SupImportExportApportC|SupConstApport1|7|10|-|5|-g",
      "7|ColEcartApportSP|SupImportExportEcartC|SupConstEcart1|7|10|-|6|-g",
      "8|ColDureeEnseigneeSP|SupImportExportDureeEnseigneC|SupConstEnseigné2|7|10|-|7|-g",
      "9|ColDureeSurFeriesSP|SupImportExportDureeSurFerieC|SupConstSur_férié4|7|10|-|8|-g",
      "10|ColDureeNonPlacesSP|SupImportExportDureeNonPlaceC|SupConstNon_placés3|7|10|-|9|-g",
      "11|ColDureePondereeSP|SupImportExportPonderationC|SupConstPondération2|7|10|-|10|-g",
      "12|ColDureeTotaleSP|SupImportExportDureeTotalC|SupConstTotal1|7|10|-|11|-g",
      "13|Ecart période|SupImportExportEcartPeriodeC|SupConstEcart_période3|7|10|-|12|-g",
     }},
    {9,
     {"1|Numéro|SupImportExportNumeroC|SupConstN°_diplôme4|256|7|-|0|-g",
      "2|ColFamilleSC|SupImportExportFamilleC|SupConstFamille1|256|14|-|1|-g",
      "3|ColDiplomeSC|SupImportExportDiplomeC|SupConstDiplome2|256|31|-|2|-g",
      "4|ColComposanteSC|SupImportExportTdOptionC|SupConstTd_-_option5|256|31|-|3|-g",
      "5|ColMatiereSC|SupImportExportMatiereC|SupConstMatière2|256|31|-|4|-g",
      "6|ColProfesseurSC|SupImportExportEnseignantC|SupConstEnseignant1|256|31|-|5|-g",
      "7|ColDureeEnseigneeSC|SupImportExportDureeC|SupConstDurée2|7|10|-|6|-g",
      "8|ColDureeSurFeriesSC|SupImportExportDureeSurFerieC|SupConstSur_férié4|7|10|-|7|-g",
      "9|ColDureeNonPlacesSC|SupImportExportDureeNonPlaceC|SupConstNon_placés3|7|10|-|8|-g",
      "10|ColDureeTotaleSC|SupImportExportDureeTotalC|SupConstTotal1|7|10|-|9|-g",
     }},
    {10,
     {"1|Numéro|SupImportExportNumeroC|SupConstN°_salle3|256|7|-|0|-g",
      "2|ColFamilleSS|SupImportExportFamilleC|SupConstFamille1|256|14|-|1|-g",
      "3|ColSalleSS|SupImportExportSalleC|SupConstSalle1|256|31|-|2|-g",
      "4|ColMatiereSS|SupImportExportMatiereC|SupConstMatière2|256|31|-|3|-g",
      "5|ColProfesseurSS|SupImportExportEnseignantC|SupConstEnseignant1|256|31|-|4|-g",
      "6|ColDiplomeSS|SupImportExportDiplomeC|SupConstDiplome2|256|31|-|5|-g",
      "7|ColDureeEnseigneeSS|SupImportExportPlacesC|SupConstPlacés2|7|10|-|6|-g",
      "8|ColNonPlacesSS|SupImportExportDureeNonPlaceC|SupConstNon_placés3|7|10|-|7|-g",
      "9|ColDureeTotaleSS|SupImportExportDureeTotalC|SupConstTotal1|7|10|-|8|-g",
     }},
    {6,
     {"2|Code diplôme|SupImportExportCodeDiplomeC|SupImportExportCodeClasse|256|0|1|-|c-",
      "3|Diplôpme|SupImportExportDiplomeC|SupImportExportNomClasse|256|0|2|-|c-",
      "10|Ident diplome|SupImportExportIdentDiplomeC|SupImportExportIdentClasse|256|0|3|-|c-",
      "4|Nom partition 1|SupImportExportNomPartition1C|SupImportExportNomPartition1|256|0|4|-|c-",
      "5|Code partie 1|SupImportExportCodePartie1C|SupConstCode_partie_14|256|0|5|-|c-",
      "6|Nom partie 1|SupImportExportNomPartie1C|SupConstNom_partie_14|256|0|6|-|c-",
      "11|Ident partie 1|SupImportExportIdentPartie1C|SupConstIdent_partie_1|256|0|7|-|c-",
      "7|Nom partition 2|SupImportExportNomPartition2C|SupImportExportNomPartition2|256|0|8|-|c-",
      "8|Code partie 2|SupImportExportCodePartie2C|SupConstCode_partie_24|256|0|9|-|c-",
      "9|Nom partie 2|SupImportExportNomPartie2C|SupConstNom_partie_24|256|0|10|-|c-",
      "12|Ident partie 2|SupImportExportIdentPartie2C|SupConstIdent_partie_2|256|0|11|-|c-",
     }},
};

// Turns one table row into the nine-part text of the expected rows, so that a difference in any
// part fails a plain string comparison and shows up readably. The parts and their order have to
// stay in step with those rows.
std::string Ligne(const TLigneCatalogue& l) {
  // No direction and no column are different things here. SansSens prints "-", while a field that
  // exists in the direction but has no default column prints "0": the number field of a kind gives
  // "-|0", not importable, and exportable but not placed.
  auto col = [](int c) { return c == SansSens ? std::string("-") : std::to_string(c); };
  std::ostringstream s;
  // The two last marks are written without a bar between them. Field 1 of kind 0 has no import
  // check but has an export getter, so its row ends with "-|0|-g"; the teachers' password, import
  // only, ends with "22|-|c-". Parentheses are needed around each choice because << binds tighter
  // than the conditional operator.
  s << l.Id << '|' << l.Nom << '|' << l.CleCourte << '|' << l.CleLongue << '|' << l.Type << '|' << l.Longueur << '|'
    << col(l.ColImport) << '|' << col(l.ColExport) << '|' << (l.Controle ? 'c' : '-') << (l.Lecteur ? 'g' : '-');
  return s.str();
}

// A catalogue private to one test, filled by the same DefinirCatalogue call that defines the kinds
// and their fields. A test may move its columns without disturbing the program's shared list or
// the other tests.
struct Catalogue : TListeDonneesImportExportZV {
  // The definition runs in the constructor, so a test can look up kinds as soon as the object
  // exists.
  Catalogue() { DefinirCatalogue(); }
  // Dereferences the lookup result at once, so the id has to be that of a kind in the catalogue.
  // The reference points into this catalogue and is valid no longer than it.
  TDonneeImportExport& D(int id) { return *ChercherDonnee(id); }
};

// The key names of the fields placed in a direction, by column.
std::vector<std::string> Colonnes(TDonneeImportExport& d, std::uint8_t sens) {
  // Columns count from 1 and this list from 0, so column k is found at index k - 1: export column
  // 32 of the courses is element 31.
  std::vector<std::string> noms;
  // The 0 picks the position set, the same index the other tests pass to EstNonPlace and Position.
  // The column number given to the callback is ignored, because the order of the calls already
  // gives the order of the columns.
  d.ParcourirPositions(sens, 0, -1, [&](TChampImportExport* c, int) {
    // A free column arrives as a null field. It is kept as an empty name instead of being skipped;
    // otherwise the names after a gap would slide down and the gap could not be seen.
    noms.push_back(c ? c->Nom : "");
    // Returning false lets the walk go on to the next column; the callback collects and never asks
    // to stop.
    return false;
  });
  return noms;
}

// Names the kinds offered in one direction, in the order in which the list offers them, so that
// one comparison checks both the selection and the order.
std::vector<std::string> NomsDonnees(const TListeDonneesImportExport& l, std::uint8_t sens) {
  std::vector<std::string> noms;
  for (TDonneeImportExport* d : l.DonneesOffertes(sens)) noms.push_back(d->Nom);
  return noms;
}

// Compares the raw tables, before any catalogue is built from them. Rows are matched by place as
// well as by content, so swapping two fields or two kinds fails even when nothing else has
// changed.
TEST(CatalogueDonnees, TablesHoldEveryFieldOfEveryKind) {
  // This has to stop the test on a mismatch, because the loop below uses one index for both lists
  // and would run past the shorter one.
  ASSERT_EQ(GenresCatalogue().size(), Attendus.size());
  for (std::size_t i = 0; i < Attendus.size(); ++i) {
    const TGenreCatalogue& g = GenresCatalogue()[i];
    // Kinds stand in table order, not in order of id: the ids run 0, 7, 1, 3, 12 and so on. An
    // index into this list is therefore not a kind id; index 1 holds kind 7.
    EXPECT_EQ(g.Id, Attendus[i].first);
    std::vector<std::string> lignes;
    for (const TLigneCatalogue& l : g.Champs) lignes.push_back(Ligne(l));
    // The rows of a kind are compared as one list, so a missing or added field is caught too, and
    // the kind's name tells which table differs. A failure here does not stop the loop, and the
    // other kinds are still compared.
    EXPECT_EQ(lignes, Attendus[i].second) << g.Nom;
  }
}

// The two lists follow from the columns of the tables. Seven kinds go both ways, two have import
// columns alone (Module and LiensParties) and the four kinds of services have export columns
// alone, which gives 9 kinds for import and 11 for export out of 13.
TEST(CatalogueDonnees, KindsAreOfferedInTheirOrder) {
  Catalogue c;
  EXPECT_EQ(NomsDonnees(c, GIE_Import), (std::vector<std::string>{"MATIERE", "Module", "PROFESSEUR", "DIPLOME", "ETUDIANT",
                                                                 "GROUPE", "Salles", "Cours", "LiensParties"}));
  EXPECT_EQ(NomsDonnees(c, GIE_Export),
            (std::vector<std::string>{"MATIERE", "PROFESSEUR", "DIPLOME", "ETUDIANT", "GROUPE", "Salles", "Cours",
                                      "ServicesMatieres", "ServicesProfs", "ServicesClasses", "ServicesSalles"}));
  // The caption is compared with the translation of its key, not with a fixed text, so the check
  // does not depend on the language in use. The key says Eleves where the kind is named ETUDIANT.
  EXPECT_EQ(c.D(DonneeEtudiants).Libelle, TraduireCle("EcrOngletDonneeEleves"));
  // A freshly defined kind has at most one set of positions in each direction, which is why these
  // tests pass set 0 throughout. The bound is an upper one, so a kind with no set in a direction
  // also passes.
  for (const auto& d : c.Donnees) {
    EXPECT_LE(d->NbPositions(GIE_Import), 1) << d->Nom;
    EXPECT_LE(d->NbPositions(GIE_Export), 1) << d->Nom;
  }
}

// Follows a few rows from table to built field: one that goes both ways, one for export alone and
// one for import alone. Two rules on the whole catalogue come after them.
TEST(CatalogueDonnees, FieldsCarryTheirCaptionsDirectionsAndFunctions) {
  Catalogue c;
  TDonneeImportExport& matieres = c.D(DonneeMatieres);
  // Lookup is by the field's identifier, which is neither its column nor its place in the table:
  // identifier 2 is the subject code in column 1.
  const TChampImportExport* code = matieres.ChercherChampParIdentifiant(2);
  EXPECT_EQ(code->NomCourt, TraduireCle("SupImportExportCodeC"));
  EXPECT_EQ(code->Libelle, TraduireCle("SupConstCode"));
  // target gives the stored callable only when its type is exactly TFonctionCatalogue, so this
  // checks that the plain function pointer was stored as it is, not wrapped in a lambda, and that
  // it is the check meant for this field. With another stored type, target returns null and there
  // would be nothing to dereference.
  EXPECT_EQ(*code->FonctionImport.target<TFonctionCatalogue>(), &VerifierImportCodeMatiere);
  EXPECT_EQ(code->LongueurMax, 17);
  const TChampImportExport* numero = matieres.ChercherChampParIdentifiant(1);
  // The row for this field ends with "-|0|-g". The "-" becomes a false import direction, while the
  // 0 still counts as an export direction, with the field simply left without a column, as the
  // next two checks show.
  EXPECT_FALSE(numero->FGenreChamp[GIE_Import]);
  EXPECT_TRUE(numero->FGenreChamp[GIE_Export]);
  EXPECT_TRUE(numero->EstNonPlace(GIE_Export, 0));
  // Import only: no length, no export direction.
  const TChampImportExport* motDePasse = c.D(DonneeProfesseurs).ChercherChampParNom("ColProfMotDePasse");
  // Here the row ends with "0|22|-|c-": length 0, import column 22, and no export direction at
  // all, as opposed to an export direction without a column.
  EXPECT_TRUE(motDePasse->FGenreChamp[GIE_Import]);
  EXPECT_FALSE(motDePasse->FGenreChamp[GIE_Export]);
  EXPECT_EQ(motDePasse->LongueurMax, 0);
  for (const auto& d : c.Donnees)
    for (TChampImportExport* f : d->TousLesChamps()) {
      // No field is obligatory by default in either direction, whatever its kind.
      EXPECT_FALSE(f->Obligatoire(GIE_Import) || f->Obligatoire(GIE_Export)) << d->Nom << " " << f->Nom;
      // An import check is present exactly when the field can be imported, so a field gaining an
      // import column needs its check as well. The like rule is not stated for export, since the
      // family parents of the services by teacher are export fields without a function. The cast
      // is needed because a function object converts to bool only explicitly.
      EXPECT_EQ(bool(f->FonctionImport), f->FGenreChamp[GIE_Import]) << d->Nom << " " << f->Nom;
    }
}

// Reads the default columns back from the built kinds. A wrong size would make the later indexes
// and calls to back meaningless, so where a size matters to them it is asserted first.
TEST(CatalogueDonnees, DefaultImportAndExportColumns) {
  Catalogue c;
  const std::vector<std::string> matieres{"ColMatiereCode",        "ColMatiereLibelle", "ColMatiereFamille",
                                          "ColMatiereMHJ",         "ColMatiereLibelleLong", "ColMatiereMHH",
                                          "ColMatiereIdentifiant"};
  // Both directions share one expected list, as the seven fields have the same column number each
  // way. The number field is absent from it: its export column is 0, so the walk does not meet it.
  EXPECT_EQ(Colonnes(c.D(DonneeMatieres), GIE_Import), matieres);
  EXPECT_EQ(Colonnes(c.D(DonneeMatieres), GIE_Export), matieres);

  // Teachers: 26 export columns, civility to the period's occupation, none
  // of 100 to 135; 22 import columns, the last the password.
  const auto profsExport = Colonnes(c.D(DonneeProfesseurs), GIE_Export);
  // 21 fields go both ways and 5 are for export alone, which makes 26. Column 22 therefore differs
  // by direction: it is the password on import and the annual occupation on export.
  ASSERT_EQ(profsExport.size(), 26u);
  EXPECT_EQ(profsExport.front(), "ColProfCivilite");
  EXPECT_EQ(profsExport.back(), "ColProfOccPeriode");
  const auto profsImport = Colonnes(c.D(DonneeProfesseurs), GIE_Import);
  ASSERT_EQ(profsImport.size(), 22u);
  EXPECT_EQ(profsImport.back(), "ColProfMotDePasse");
  // Position 0 means no column, since real columns start at 1. Field 100 can still be exported,
  // but has to be given a column first.
  EXPECT_EQ(c.D(DonneeProfesseurs).ChercherChampParIdentifiant(100)->Position(GIE_Export, 0), 0);

  // Diplomas: the occupation, export only, takes export column 7.
  const auto dipImport = Colonnes(c.D(DonneeDiplomes), GIE_Import);
  const auto dipExport = Colonnes(c.D(DonneeDiplomes), GIE_Export);
  // Columns 1 to 6 agree in both directions. From column 7 on, the export numbers run ahead of the
  // import ones, so the comparison stops there.
  EXPECT_EQ(std::vector<std::string>(dipImport.begin(), dipImport.begin() + 6),
            std::vector<std::string>(dipExport.begin(), dipExport.begin() + 6));
  // The calendar is import column 7 but export column 8, pushed along by the occupation. Index 6
  // of the two lists therefore names two different fields.
  EXPECT_EQ(dipImport[6], "ColClasseCalendrier");
  EXPECT_EQ(dipExport[6], "ColClasseOccAnnuel");

  // Students: the same 23 fields both ways.
  EXPECT_EQ(Colonnes(c.D(DonneeEtudiants), GIE_Import).size(), 23u);
  // The whole lists are compared, so the columns must agree one by one and not merely in number.
  // An export of the default columns thus has the layout the default import expects.
  EXPECT_EQ(Colonnes(c.D(DonneeEtudiants), GIE_Import), Colonnes(c.D(DonneeEtudiants), GIE_Export));

  // Courses: 25 import columns (duration to site), 35 export columns
  // (duration to students), Cap Valley codes at 32 and 33.
  const auto coursImport = Colonnes(c.D(DonneeCours), GIE_Import);
  // 23 course fields go both ways, and Domaine and CalendrierPeriode are for import alone, which
  // makes 25.
  ASSERT_EQ(coursImport.size(), 25u);
  EXPECT_EQ(coursImport.front(), "ColCoursDuree");
  // Import column 3 is the domain, while export column 3 is the start date: the import-only fields
  // sit in the middle of the list, not at its end.
  EXPECT_EQ(coursImport[2], "Domaine");
  EXPECT_EQ(coursImport.back(), "ColCoursSite");
  const auto coursExport = Colonnes(c.D(DonneeCours), GIE_Export);
  // The same 23 shared fields plus 12 for export alone, such as the day, the start and end times
  // and the computed headcount, make 35. The size is asserted before indexes 31 and 32 are read.
  ASSERT_EQ(coursExport.size(), 35u);
  EXPECT_EQ(coursExport.back(), "Etudiants");
  EXPECT_EQ(coursExport[31], "Cap Valley / Code diplôme");
  EXPECT_EQ(coursExport[32], "Cap Valley / Code option");
  // This is the longest field of the tables; the next longest are 255. The length must come
  // through to the built field without being cut to that size.
  EXPECT_EQ(c.D(DonneeCours).ChercherChampParNom("Etudiants")->LongueurMax, 800);

  // Part links: 11 import columns, diploma then the two parts.
  const auto liens = Colonnes(c.D(DonneeLiensParties), GIE_Import);
  // The columns fall into three runs: 1 to 3 for the diploma, 4 to 7 for the first part and 8 to
  // 11 for the second. Each run ends with an identifier, and the two checks below look at the end
  // of the first and the last run.
  ASSERT_EQ(liens.size(), 11u);
  EXPECT_EQ(liens[2], "Ident diplome");
  EXPECT_EQ(liens[10], "Ident partie 2");
}

// The table gives this kind export columns 1 to 7 and then 9 for the total, so the gap comes from
// the definition itself. The test shows the gap as defined and then its closing.
TEST(CatalogueDonnees, ServicesBySubjectTotalMovesToTheFreedColumn) {
  Catalogue c;
  TDonneeImportExport& d = c.D(DonneeServicesMatieres);
  // Has to be read before the positions are normalised, because the next call removes the gap from
  // this same object.
  EXPECT_EQ(Colonnes(d, GIE_Export)[7], "");  // column 8 left free
  // Closes the gap in set 0 of the export direction: the columns after a free one move down, here
  // the total from 9 to 8.
  d.NormaliserPositions(GIE_Export, 0);
  // The names are collected anew, since the first list was a copy taken before the move.
  const auto colonnes = Colonnes(d, GIE_Export);
  // Eight placed fields now fill eight columns, with no empty name left among them. The size is
  // asserted first so that index 7 can be read.
  ASSERT_EQ(colonnes.size(), 8u);
  EXPECT_EQ(colonnes[7], "ColDureeTotaleSM");
}

// The family fields are not rows of the constant table, which holds 13 fields for this kind. They
// exist only in the built catalogue, so they are checked here one by one.
TEST(CatalogueDonnees, ServicesByTeacherEndWithTwentyEmptyFamilyParents) {
  Catalogue c;
  TDonneeImportExport& d = c.D(DonneeServicesProfs);
  // 13 fields from the table and 20 family parents make 33. The parents count as export fields
  // although they have no column yet.
  EXPECT_EQ(d.NombreChamps(GIE_Export), 33);
  for (int n = 1; n <= C_NbChampsFamille; ++n) {
    // Identifiers run on without a hole from C_PremierChampFamille, while the number shown in the
    // captions starts at 1, hence the - 1: n = 1 gives the first identifier and n = 20 the first
    // plus 19.
    const TChampImportExport* p = d.ChercherChampParIdentifiant(C_PremierChampFamille + n - 1);
    // Stops the test when an identifier is missing, because the checks below dereference the
    // field.
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->FEstChampPere);
    EXPECT_EQ(p->Niveau(), 1);
    // Unlike the fields of the tables, whose names are fixed, a family parent takes a translated
    // text with its number as its name. The name therefore follows the language, and the short
    // caption repeats it. Code that needs a stable handle on such a field has its identifier.
    EXPECT_EQ(p->Nom, TraduireCleFormat("SupImportExportFormatFamilleC_D", {n}));
    EXPECT_EQ(p->NomCourt, p->Nom);
    EXPECT_EQ(p->Libelle, TraduireCleFormat("SupImportExportFormatFamille_D", {n}));
    // Parents share one type and one length, so a change to either applies to the whole run of 20.
    EXPECT_EQ(p->TypeDonnee, TypeChampDate);
    EXPECT_EQ(p->LongueurMax, 10);
    EXPECT_TRUE(p->EstNonPlace(GIE_Export, 0));
    // A parent has no getter of its own. Anything that calls the export function of a field has to
    // allow for an empty one.
    EXPECT_FALSE(p->FonctionExport);
    // A newly defined parent has no children; being marked as a parent does not depend on having
    // any.
    EXPECT_TRUE(p->FChamps.empty());
  }
  // The last field in the kind's own list is the twentieth family parent, so the run closes the
  // list and nothing is added after it.
  EXPECT_EQ(d.FChamps.back()->Identifiant, C_PremierChampFamille + C_NbChampsFamille - 1);
}

// Looks at the list the program shares, not at a test's own copy. Nothing is changed here, since a
// change would be seen by whatever uses the list later in the same run.
TEST(CatalogueDonnees, ProgramCatalogueIsBuiltOnce) {
  TListeDonneesImportExportZV& l = ListeDonneesImportExport();
  // Comparing addresses shows that two calls return the same object; equal contents would not
  // prove it.
  EXPECT_EQ(&l, &ListeDonneesImportExport());
  // One built kind for each table, with none left out or entered twice in the count.
  EXPECT_EQ(l.Donnees.size(), GenresCatalogue().size());
  // The lookup goes by kind id, not by place in the table list, where the kind with the course
  // fields has id 5 but index 7. Building a string on one side makes this a comparison of text
  // instead of addresses.
  EXPECT_EQ(GenreCatalogue(DonneeCours)->Nom, std::string("Cours"));
  // Ids run from 0 to 12, so 13 is the first unknown one. An unknown id gives null, which a caller
  // must test before using the result.
  EXPECT_EQ(GenreCatalogue(13), nullptr);
}

}  // namespace catalogue_donnees_test
