export default {
  "A ogni salvataggio Folium copia la tesi in questa cartella: scegline una sincronizzata con il cloud per averne sempre una copia al sicuro.":
    "Every time you save, Folium copies the thesis into this folder: choose one that syncs with the cloud to always have a safe copy.",
  "Annulla":
    "Cancel",
  "Aperte di recente":
    "Recently opened",
  "Apri una tesi":
    "Open a thesis",
  "Attiva il backup automatico a ogni salvataggio":
    "Back up automatically every time you save",
  "Avvisami quando esce una nuova versione":
    "Tell me when a new version is out",
  "Backup automatico":
    "Automatic backup",
  "Backup automatico non riuscito: controlla la cartella nelle impostazioni.":
    "Automatic backup failed: check the folder in the settings.",
  "Cambia cartella":
    "Change folder",
  "Capitoli":
    "Chapters",
  "Chiudi":
    "Close",
  "Ci sono modifiche non salvate. Aprire comunque un’altra tesi?":
    "There are unsaved changes. Open another thesis anyway?",
  "Copia automatica del {date}":
    "Automatic copy of {date}",
  "File della tesi scaricato":
    "Thesis file downloaded",
  "Funzione disponibile solo nell’app desktop":
    "Only available in the desktop app",
  "Risposta troppo grande":
    "Answer too large",
  "Il file non è una tesi Folium valida.":
    "The file is not a valid Folium thesis.",
  "Impossibile aprire il file: {msg}":
    "Cannot open the file: {msg}",
  "Impostazioni":
    "Settings",
  "La tesi «{title}» ha modifiche non salvate.":
    "The thesis “{title}” has unsaved changes.",
  "La tesi è congelata per la tipografia: per modificarla serve il codice di sblocco.":
    "The thesis is frozen for typesetting: editing it requires the unlock code.",
  "Le chiavi dei servizi restano in memoria solo fino alla chiusura: il portachiavi del sistema non è disponibile.":
    "Service keys are kept in memory only until you close the app: the system keyring is not available.",
  "Le impostazioni non erano leggibili e sono state ripristinate. Il vecchio file è stato conservato.":
    "The settings could not be read and have been reset. The old file has been kept.",
  "Lingua dell’interfaccia":
    "Interface language",
  "Modifiche non salvate":
    "Unsaved changes",
  "Nel browser le chiavi dei servizi non vengono salvate.":
    "In the browser, service keys are not saved.",
  "Non ancora salvata":
    "Not saved yet",
  "Non salvare":
    "Don’t save",
  "Nuova tesi":
    "New thesis",
  "Nuovo capitolo":
    "New chapter",
  "Qui scrivi la tua tesi, dalla prima scaletta alla copia per la tipografia.":
    "Write your thesis here, from the first outline to the copy for the print shop.",
  "Riprendi «{title}»":
    "Resume “{title}”",
  "Salva":
    "Save",
  "Salva con nome…":
    "Save as…",
  "Salvare le modifiche?":
    "Save your changes?",
  "Salvata":
    "Saved",
  "Salvataggio non riuscito: {msg}":
    "Saving failed: {msg}",
  "Scegli la cartella…":
    "Choose the folder…",
  "Se chiudi senza salvare, le ultime modifiche restano solo nella copia di sicurezza automatica.":
    "If you close without saving, the latest changes remain only in the automatic safety copy.",
  "Senza titolo":
    "Untitled",
  "Stai usando Folium nel browser: file, stampa e portachiavi sono disponibili solo nell’app desktop.":
    "You are using Folium in the browser: files, printing and the keyring are only available in the desktop app.",
  "Tema: automatico":
    "Theme: automatic",
  "Tema: chiaro":
    "Theme: light",
  "Tema: scuro":
    "Theme: dark",
  "Tesi salvata":
    "Thesis saved",
  "Tesi senza titolo":
    "Untitled thesis",
  "Testo del capitolo":
    "Chapter text",
  "Ti diamo il benvenuto in Folium":
    "Welcome to Folium",
  "Titolo della tesi":
    "Thesis title",
  "Si è verificato un errore":
    "Something went wrong",
  "Questa parte dell’app non si è potuta mostrare. Le tesi salvate e la copia automatica sono al sicuro.":
    "This part of the app could not be shown. Saved theses and the automatic copy are safe.",
  "Riprova":
    "Try again",
  "Ricarica l’app":
    "Reload the app",
  "Salvataggio automatico non riuscito: {msg}":
    "Automatic saving failed: {msg}",
} satisfies Record<string, string>;
