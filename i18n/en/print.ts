export default {
  "Impaginazione in corso…":
    "Laying out pages…",
  "{n} pagine · per il PDF scegli «Salva come PDF» nella finestra di stampa":
    "{n} pages · for a PDF choose “Save as PDF” in the print dialog",
  "Impaginazione non riuscita":
    "Page layout failed",
  "PDF/A-2b: il formato d’archivio richiesto per il deposito della tesi":
    "PDF/A-2b: the archival format required to deposit the thesis",
  "Salva PDF/A":
    "Save PDF/A",
  "Stampa / Salva PDF":
    "Print / Save PDF",
  "Chiudi anteprima":
    "Close preview",
  "Stampa":
    "Print",
} satisfies Record<string, string>;
