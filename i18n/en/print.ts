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
  "A piè di pagina, accanto al link":
    "At the foot of the page, beside the link",
  "Anteprima e stampa":
    "Preview and print",
  "Anteprima impaginata con intestazioni e numeri di pagina reali, da salvare in PDF.":
    "A paged preview with real headers and page numbers, to save as PDF.",
  "Capitoli a scelta":
    "Chosen chapters",
  "Chi legge la tesi stampata inquadra il codice con il telefono e apre il link o il video.":
    "Readers of the printed thesis scan the code with their phone to open the link or the video.",
  "Codici QR dei link (PDF e Word)":
    "QR codes of links (PDF and Word)",
  "Esporta (prova)":
    "Export (draft)",
  "Esporta (prova) — anteprima":
    "Export (draft) — preview",
  "Il formato OpenDocument di LibreOffice e OpenOffice: titoli, note, immagini, elenchi e bibliografia.":
    "The OpenDocument format of LibreOffice and OpenOffice: headings, notes, images, lists and bibliography.",
  "Il formato standard degli eBook: si legge su Apple Books, Kobo, Calibre e si invia al Kindle. Testo che si adatta allo schermo.":
    "The standard eBook format: read it in Apple Books, Kobo, Calibre or send it to a Kindle. Text that fits the screen.",
  "In appendice, tutti insieme":
    "In an appendix, all together",
  "In arrivo":
    "Coming soon",
  "Includi bibliografia, collegamenti e ringraziamenti finali":
    "Include bibliography, links and closing acknowledgements",
  "Includi frontespizio, dedica e indice":
    "Include title page, dedication and contents",
  "La stampa non è un’esportazione: non modifica la tesi e non entra nelle statistiche. Nella finestra di stampa puoi anche scegliere un intervallo di pagine.":
    "Printing is not an export: it does not change the thesis and is not counted in the statistics. In the print dialog you can also choose a page range.",
  "LaTeX · RTF · FB2. Nel frattempo esporta in Word, ODT o EPUB.":
    "LaTeX · RTF · FB2. Meanwhile export to Word, ODT or EPUB.",
  "Le esportazioni di prova servono per bozze, revisioni e controlli: non modificano la tesi e non entrano nelle statistiche.":
    "Draft exports are for drafts, reviews and checks: they do not change the thesis and are not counted in the statistics.",
  "LibreOffice (.odt)":
    "LibreOffice (.odt)",
  "Markdown (.md)":
    "Markdown (.md)",
  "Nessun codice QR":
    "No QR codes",
  "PDF e stampa":
    "PDF and print",
  "PDF/A (archiviazione)":
    "PDF/A (archiving)",
  "PDF/A-2b, il formato d’archivio chiesto dalle università per il deposito: caratteri incorporati, colori e metadati standard.":
    "PDF/A-2b, the archival format universities ask for deposit: embedded fonts, standard colours and metadata.",
  "Senza formattazione: utile per i controlli antiplagio e i conteggi.":
    "Without formatting: useful for plagiarism checks and counts.",
  "Si apre in Word, Pages, LibreOffice e Google Docs. Indice, rimandi e intestazioni restano funzionanti.":
    "Opens in Word, Pages, LibreOffice and Google Docs. Contents, cross-references and headers keep working.",
  "Sito web (.html)":
    "Web page (.html)",
  "Solo il capitolo aperto":
    "Only the open chapter",
  "Solo testo (.txt)":
    "Plain text (.txt)",
  "Testo strutturato per Pandoc, Obsidian, GitHub o la conversione in LaTeX.":
    "Structured text for Pandoc, Obsidian, GitHub or conversion to LaTeX.",
  "Tipografia (versione definitiva)":
    "Print shop (final version)",
  "Tutta la tesi":
    "The whole thesis",
  "Un’unica pagina con indice laterale, immagini e video incorporati, pronta da pubblicare online.":
    "A single page with a side index, embedded images and videos, ready to publish online.",
  "Word (.docx)":
    "Word (.docx)",
  "eBook (.epub)":
    "eBook (.epub)",
  "Esportazione di prova completata":
    "Draft export completed",
  "File esportato nei download":
    "File exported to downloads",
  "Esportazione non riuscita: {msg}":
    "Export failed: {msg}",
  "Lingua":
    "Language",
  "principale":
    "primary",
  "Tutte le lingue ({n} file)":
    "All languages ({n} files)",
  "Traduzione non completa in: {langs}. Le parti mancanti restano nella lingua principale.":
    "Translation incomplete in: {langs}. The missing parts stay in the primary language.",
} satisfies Record<string, string>;
