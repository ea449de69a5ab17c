export default {
  "Impaginazione in corso…":
    "Seiten werden umbrochen…",
  "{n} pagine · per il PDF scegli «Salva come PDF» nella finestra di stampa":
    "{n} Seiten · für ein PDF im Druckdialog „Als PDF speichern“ wählen",
  "Impaginazione non riuscita":
    "Seitenumbruch fehlgeschlagen",
  "PDF/A-2b: il formato d’archivio richiesto per il deposito della tesi":
    "PDF/A-2b: das Archivformat für die Abgabe der Arbeit",
  "Salva PDF/A":
    "PDF/A speichern",
  "Stampa / Salva PDF":
    "Drucken / PDF speichern",
  "Chiudi anteprima":
    "Vorschau schließen",
  "Stampa":
    "Drucken",
  "PDF/A salvato: pronto per l’archiviazione e il deposito":
    "PDF/A gespeichert: bereit für Archivierung und Abgabe",
  "PDF/A non riuscito: {msg}":
    "PDF/A fehlgeschlagen: {msg}",
  "PDF/A in due passi":
    "PDF/A in zwei Schritten",
  "Premi «Stampa / Salva PDF» e salva il file con «Salva come PDF».":
    "Auf „Drucken / PDF speichern“ klicken und die Datei mit „Als PDF speichern“ sichern.",
  "Poi scegli qui quel file: Folium lo converte in PDF/A e ti chiede dove salvarlo.":
    "Dann die Datei hier wählen: Folium wandelt sie in PDF/A um und fragt, wo sie gespeichert werden soll.",
  "Scegli il PDF salvato…":
    "Gespeichertes PDF wählen…",
  "Il file non è un PDF leggibile":
    "Die Datei ist kein lesbares PDF",
} satisfies Record<string, string>;
