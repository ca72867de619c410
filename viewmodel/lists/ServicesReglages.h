// The services displays' settings kept with the user's settings and what
// the column catalogue and the data ask of them: the sub-family columns of
// the teachers' services (one byte, RubriquesServicesEnseignants), the
// entity order of each services list read back from the catalogue's
// positions, the catalogue list shown, and the services rows' current row
// saved and restored around the walks of other screens.
//
// The services settings in the user's settings block: one byte, the teachers'
// sub-family choice (RubriquesServicesEnseignants). After the settings are
// read, the entity order of each services list is read back from the catalogue
// positions of its two swappable columns.
#pragma once

// Fills BlocsReglagesUtilisateur.ParametresServices,
// ServicesReglagesUtilisateur.CalculerOrdreColonnesServices, ServicesColonnes
// and the services pointer hooks of ServicesAffichage.
void InstallerReglagesServices();
void DesinstallerReglagesServices();

// The entity order of every services list (OrdreEntitesServices) from the
// catalogue positions of its two swappable entity columns.
void CalculerOrdreColonnesServices();
