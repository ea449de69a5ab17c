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
} satisfies Record<string, string>;
