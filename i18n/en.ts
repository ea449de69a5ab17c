export default {
  "Avvisami quando esce una nuova versione":
    "Tell me when a new version is out",
  "Chiudi":
    "Close",
  "Funzione disponibile solo nell’app desktop":
    "Only available in the desktop app",
  "Il file non è una tesi Folium valida.":
    "The file is not a valid Folium thesis.",
  "Impostazioni":
    "Settings",
  "La tesi è congelata per la tipografia: per modificarla serve il codice di sblocco.":
    "The thesis is frozen for typesetting: editing it requires the unlock code.",
  "Le chiavi dei servizi restano in memoria solo fino alla chiusura: il portachiavi del sistema non è disponibile.":
    "Service keys are kept in memory only until you close the app: the system keyring is not available.",
  "Le impostazioni non erano leggibili e sono state ripristinate. Il vecchio file è stato conservato.":
    "The settings could not be read and have been reset. The old file has been kept.",
  "Lingua dell’interfaccia":
    "Interface language",
  "Nel browser le chiavi dei servizi non vengono salvate.":
    "In the browser, service keys are not saved.",
  "Nuovo capitolo":
    "New chapter",
  "Qui scrivi la tua tesi, dalla prima scaletta alla copia per la tipografia.":
    "Write your thesis here, from the first outline to the copy for the print shop.",
  "Stai usando Folium nel browser: file, stampa e portachiavi sono disponibili solo nell’app desktop.":
    "You are using Folium in the browser: files, printing and the keyring are only available in the desktop app.",
  "Tema: automatico":
    "Theme: automatic",
  "Tema: chiaro":
    "Theme: light",
  "Tema: scuro":
    "Theme: dark",
  "Ti diamo il benvenuto in Folium":
    "Welcome to Folium",
} satisfies Record<string, string>;
