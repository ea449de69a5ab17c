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
  "A piè di pagina, accanto al link":
    "Am Seitenende, neben dem Link",
  "Anteprima e stampa":
    "Vorschau und Druck",
  "Anteprima impaginata con intestazioni e numeri di pagina reali, da salvare in PDF.":
    "Umbrochene Vorschau mit echten Kopfzeilen und Seitenzahlen, als PDF zu speichern.",
  "Capitoli a scelta":
    "Ausgewählte Kapitel",
  "Chi legge la tesi stampata inquadra il codice con il telefono e apre il link o il video.":
    "Wer die gedruckte Arbeit liest, scannt den Code mit dem Handy und öffnet Link oder Video.",
  "Codici QR dei link (PDF e Word)":
    "QR-Codes der Links (PDF und Word)",
  "Esporta (prova)":
    "Exportieren (Entwurf)",
  "Esporta (prova) — anteprima":
    "Exportieren (Entwurf) — Vorschau",
  "Il formato OpenDocument di LibreOffice e OpenOffice: titoli, note, immagini, elenchi e bibliografia.":
    "Das OpenDocument-Format von LibreOffice und OpenOffice: Überschriften, Fußnoten, Bilder, Listen und Literaturverzeichnis.",
  "Il formato standard degli eBook: si legge su Apple Books, Kobo, Calibre e si invia al Kindle. Testo che si adatta allo schermo.":
    "Das Standardformat für E-Books: lesbar in Apple Books, Kobo, Calibre und an den Kindle sendbar. Text, der sich dem Bildschirm anpasst.",
  "In appendice, tutti insieme":
    "Im Anhang, alle zusammen",
  "In arrivo":
    "Demnächst",
  "Includi bibliografia, collegamenti e ringraziamenti finali":
    "Literaturverzeichnis, Links und Danksagung am Ende einschließen",
  "Includi frontespizio, dedica e indice":
    "Titelblatt, Widmung und Inhaltsverzeichnis einschließen",
  "La stampa non è un’esportazione: non modifica la tesi e non entra nelle statistiche. Nella finestra di stampa puoi anche scegliere un intervallo di pagine.":
    "Drucken ist kein Export: Es ändert die Arbeit nicht und zählt nicht in der Statistik. Im Druckdialog kannst du auch einen Seitenbereich wählen.",
  "LaTeX · RTF · FB2. Nel frattempo esporta in Word, ODT o EPUB.":
    "LaTeX · RTF · FB2. Bis dahin nach Word, ODT oder EPUB exportieren.",
  "Le esportazioni di prova servono per bozze, revisioni e controlli: non modificano la tesi e non entrano nelle statistiche.":
    "Entwurfsexporte dienen Entwürfen, Korrekturen und Prüfungen: Sie ändern die Arbeit nicht und zählen nicht in der Statistik.",
  "LibreOffice (.odt)":
    "LibreOffice (.odt)",
  "Markdown (.md)":
    "Markdown (.md)",
  "Nessun codice QR":
    "Keine QR-Codes",
  "PDF e stampa":
    "PDF und Druck",
  "PDF/A (archiviazione)":
    "PDF/A (Archivierung)",
  "PDF/A-2b, il formato d’archivio chiesto dalle università per il deposito: caratteri incorporati, colori e metadati standard.":
    "PDF/A-2b, das Archivformat, das Hochschulen für die Abgabe verlangen: eingebettete Schriften, Standardfarben und -metadaten.",
  "Senza formattazione: utile per i controlli antiplagio e i conteggi.":
    "Ohne Formatierung: nützlich für Plagiatsprüfungen und Zählungen.",
  "Si apre in Word, Pages, LibreOffice e Google Docs. Indice, rimandi e intestazioni restano funzionanti.":
    "Öffnet sich in Word, Pages, LibreOffice und Google Docs. Inhaltsverzeichnis, Verweise und Kopfzeilen funktionieren weiter.",
  "Sito web (.html)":
    "Webseite (.html)",
  "Solo il capitolo aperto":
    "Nur das geöffnete Kapitel",
  "Solo testo (.txt)":
    "Nur Text (.txt)",
  "Testo strutturato per Pandoc, Obsidian, GitHub o la conversione in LaTeX.":
    "Strukturierter Text für Pandoc, Obsidian, GitHub oder die Umwandlung in LaTeX.",
  "Tipografia (versione definitiva)":
    "Druckerei (endgültige Fassung)",
  "Tutta la tesi":
    "Die ganze Arbeit",
  "Un’unica pagina con indice laterale, immagini e video incorporati, pronta da pubblicare online.":
    "Eine einzige Seite mit seitlichem Inhaltsverzeichnis, eingebetteten Bildern und Videos, bereit zur Veröffentlichung.",
  "Word (.docx)":
    "Word (.docx)",
  "eBook (.epub)":
    "E-Book (.epub)",
  "Esportazione di prova completata":
    "Probeexport abgeschlossen",
  "File esportato nei download":
    "Datei in die Downloads exportiert",
  "Esportazione non riuscita: {msg}":
    "Export fehlgeschlagen: {msg}",
  "Lingua":
    "Sprache",
  "principale":
    "Hauptsprache",
  "Tutte le lingue ({n} file)":
    "Alle Sprachen ({n} Dateien)",
  "Traduzione non completa in: {langs}. Le parti mancanti restano nella lingua principale.":
    "Übersetzung unvollständig in: {langs}. Fehlende Teile bleiben in der Hauptsprache.",
} satisfies Record<string, string>;
