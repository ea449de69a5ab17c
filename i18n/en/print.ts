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
  "PDF/A salvato: pronto per l’archiviazione e il deposito":
    "PDF/A saved: ready for archiving and deposit",
  "PDF/A non riuscito: {msg}":
    "PDF/A failed: {msg}",
  "PDF/A in due passi":
    "PDF/A in two steps",
  "Premi «Stampa / Salva PDF» e salva il file con «Salva come PDF».":
    "Press “Print / Save PDF” and save the file with “Save as PDF”.",
  "Poi scegli qui quel file: Folium lo converte in PDF/A e ti chiede dove salvarlo.":
    "Then choose that file here: Folium converts it to PDF/A and asks where to save it.",
  "Scegli il PDF salvato…":
    "Choose the saved PDF…",
  "Il file non è un PDF leggibile":
    "The file is not a readable PDF",
} satisfies Record<string, string>;
