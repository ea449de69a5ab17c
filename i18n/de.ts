export default {
  "Avvisami quando esce una nuova versione":
    "Benachrichtigen, wenn eine neue Version erscheint",
  "Chiudi":
    "Schließen",
  "Funzione disponibile solo nell’app desktop":
    "Nur in der Desktop-App verfügbar",
  "Il file non è una tesi Folium valida.":
    "Die Datei ist keine gültige Folium-Arbeit.",
  "Impostazioni":
    "Einstellungen",
  "La tesi è congelata per la tipografia: per modificarla serve il codice di sblocco.":
    "Die Arbeit ist für die Druckerei eingefroren: Zum Bearbeiten wird der Entsperrcode benötigt.",
  "Le chiavi dei servizi restano in memoria solo fino alla chiusura: il portachiavi del sistema non è disponibile.":
    "Die Dienstschlüssel bleiben nur bis zum Schließen im Speicher: Der Schlüsselbund des Systems ist nicht verfügbar.",
  "Le impostazioni non erano leggibili e sono state ripristinate. Il vecchio file è stato conservato.":
    "Die Einstellungen waren nicht lesbar und wurden zurückgesetzt. Die alte Datei wurde aufbewahrt.",
  "Lingua dell’interfaccia":
    "Sprache der Oberfläche",
  "Nel browser le chiavi dei servizi non vengono salvate.":
    "Im Browser werden die Dienstschlüssel nicht gespeichert.",
  "Nuovo capitolo":
    "Neues Kapitel",
  "Qui scrivi la tua tesi, dalla prima scaletta alla copia per la tipografia.":
    "Hier schreibst du deine Abschlussarbeit, von der ersten Gliederung bis zum Exemplar für die Druckerei.",
  "Stai usando Folium nel browser: file, stampa e portachiavi sono disponibili solo nell’app desktop.":
    "Du verwendest Folium im Browser: Dateien, Drucken und Schlüsselbund gibt es nur in der Desktop-App.",
  "Tema: automatico":
    "Design: automatisch",
  "Tema: chiaro":
    "Design: hell",
  "Tema: scuro":
    "Design: dunkel",
  "Ti diamo il benvenuto in Folium":
    "Willkommen bei Folium",
} satisfies Record<string, string>;
