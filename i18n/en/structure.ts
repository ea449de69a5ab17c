export default {
  "Pagine misurate nell’anteprima di stampa":
    "Pages measured in the print preview",
  "Pagine stimate: il numero esatto compare dopo l’anteprima PDF":
    "Estimated pages: the exact number appears after the PDF preview",
  "Capitolo «{title}» preso: usa le frecce per spostarlo, Invio per lasciarlo, Esc per annullare.":
    "Chapter “{title}” picked up: use the arrow keys to move it, Enter to drop it, Esc to cancel.",
  "Capitolo «{title}» spostato in posizione {n} di {total}.":
    "Chapter “{title}” moved to position {n} of {total}.",
  "Spostamento annullato.":
    "Move cancelled.",
  "Posizione {n} di {total}":
    "Position {n} of {total}",
  "Eliminare il capitolo «{title}»? L’operazione non si può annullare.":
    "Delete the chapter “{title}”? This cannot be undone.",
  "Aggiungi capitolo dopo quello aperto":
    "Add a chapter after the open one",
  "Sposta il capitolo {title}":
    "Move the chapter {title}",
  "Capitolo {n}":
    "Chapter {n}",
  "Non numerato":
    "Unnumbered",
  "Sposta su":
    "Move up",
  "Sposta giù":
    "Move down",
  "Elimina capitolo":
    "Delete chapter",
  "Numerato: clic per escluderlo dalla numerazione":
    "Numbered: click to leave it out of the numbering",
  "Non numerato: clic per numerarlo":
    "Unnumbered: click to number it",
  "pag.":
    "page",
  "pagg.":
    "pages",
  "parola":
    "word",
  "parole":
    "words",
  "{n} giorni alla consegna":
    "{n} days to the deadline",
  "Consegna oggi":
    "Due today",
  "Scadenza passata":
    "Deadline passed",
  "1 parola":
    "1 word",
  "{n} parole":
    "{n} words",
  "1 pagina":
    "1 page",
  "{n} pagine":
    "{n} pages",
  "{n}% dell’obiettivo":
    "{n}% of the goal",
  "Impostazioni della tesi":
    "Thesis settings",
  "Tesi di laurea triennale":
    "Bachelor’s thesis",
  "Tesi di laurea magistrale":
    "Master’s thesis",
  "Tesi di laurea magistrale a ciclo unico":
    "Single-cycle master’s thesis",
  "Tesi di dottorato":
    "Doctoral thesis",
  "Tesi di master":
    "Postgraduate master’s thesis",
  "Elaborato finale":
    "Final project",
  "incluso":
    "included",
  "Titolo":
    "Title",
  "Puoi cambiarlo quando vuoi":
    "You can change it whenever you like",
  "Il tuo nome":
    "Your name",
  "Tipo":
    "Kind",
  "Lingua della tesi":
    "Language of the thesis",
  "Font della tesi":
    "Thesis font",
  "Tutto il testo che scrivi o incolli verrà convertito in questo font. Molti atenei chiedono Times New Roman 12 pt.":
    "All the text you write or paste will be set in this font. Many universities ask for Times New Roman 12 pt.",
  "Ogni capitolo comincia da una pagina bianca e da una buona domanda.":
    "Every chapter begins with a blank page and a good question.",
  "Inizia a scrivere":
    "Start writing",
  "Tipo di tesi":
    "Kind of thesis",
  "Sottotitolo":
    "Subtitle",
  "Candidato/a":
    "Candidate",
  "Matricola":
    "Student number",
  "Università degli Studi di…":
    "University of…",
  "Dipartimento / Facoltà":
    "Department / Faculty",
  "Corso di laurea":
    "Degree programme",
  "Relatore/Relatrice":
    "Supervisor",
  "Prof. …":
    "Prof. …",
  "Correlatore/Correlatrice":
    "Co-supervisor",
  "Anno accademico":
    "Academic year",
  "2025/26":
    "2025/26",
  "All’inizio, dopo la dedica":
    "At the beginning, after the dedication",
  "Alla fine della tesi":
    "At the end of the thesis",
  "Dedica":
    "Dedication",
  "Viene impaginata da sola, su una pagina dopo il frontespizio, allineata a destra.":
    "It is set on a page of its own after the title page, aligned to the right.",
  "Ringraziamenti":
    "Acknowledgements",
  "Posizione dei ringraziamenti":
    "Place of the acknowledgements",
  "Includi l’indice nell’esportazione":
    "Include the table of contents when exporting",
  "Obiettivo di parole":
    "Word goal",
  "Una tesi triennale va di solito da 10.000 a 25.000 parole, una magistrale da 25.000 a 50.000: verifica il regolamento del tuo corso.":
    "A bachelor’s thesis usually runs from 10,000 to 25,000 words, a master’s thesis from 25,000 to 50,000: check the rules of your programme.",
  "Data di consegna":
    "Due date",
  "Il conto alla rovescia compare in fondo alla barra laterale.":
    "The countdown appears at the bottom of the side bar.",
  "Sinistra":
    "Left",
  "Centro":
    "Centre",
  "Destra":
    "Right",
  "vuoto":
    "empty",
  "Stato dell’arte":
    "State of the art",
  "Anteprima di una pagina dispari":
    "Preview of an odd page",
  "Scegli cosa mostrare in alto e in basso in ogni pagina. Fai clic su un campo e poi su un segnaposto per inserirlo.":
    "Choose what to show at the top and bottom of every page. Click a field and then a placeholder to insert it.",
  "Intestazione":
    "Header",
  "Piè di pagina":
    "Footer",
  "Nascondi l’intestazione sulla prima pagina di ogni capitolo":
    "Hide the header on the first page of each chapter",
  "Pagine affiancate (stampa fronte-retro): sinistra e destra si scambiano sulle pagine pari":
    "Facing pages (double-sided printing): left and right swap on even pages",
  "{font} è un font di sistema: su computer dove non è installato viene sostituito da uno simile. I font con l’etichetta «incluso» funzionano ovunque.":
    "{font} is a system font: on computers where it is not installed it is replaced by a similar one. Fonts tagged “included” work everywhere.",
  "Corpo del testo (pt)":
    "Body text size (pt)",
  "Interlinea":
    "Line spacing",
  "Formato carta":
    "Paper size",
  "Con queste impostazioni una pagina contiene circa {n} parole: il conteggio delle pagine nella barra laterale è una stima basata su questo valore.":
    "With these settings a page holds about {n} words: the page count in the side bar is an estimate based on this value.",
  "Colore libero":
    "Free colour",
  "Colori usati di recente":
    "Recently used colours",
  "Temperatura":
    "Temperature",
  "Calda · 2700 K":
    "Warm · 2700 K",
  "Neutra · 6500 K":
    "Neutral · 6500 K",
  "Fredda · 10000 K":
    "Cool · 10000 K",
  "Bianco":
    "White",
  "Foglio scuro: il testo diventa chiaro per restare leggibile.":
    "Dark sheet: the text turns light to stay readable.",
  "Usa il colore del foglio anche nel PDF e nelle esportazioni":
    "Use the sheet colour in the PDF and exports too",
  "Se è spento, il colore serve solo mentre scrivi: PDF, stampa e documenti esportati restano su carta bianca.":
    "When it is off, the colour is only for writing: PDF, printing and exported documents stay on white paper.",
  "Word mostra il colore della pagina sullo schermo ma lo stampa solo se nelle sue opzioni di stampa sono attivi i colori e le immagini di sfondo.":
    "Word shows the page colour on screen but prints it only when background colours and images are switched on in its print options.",
  "Fatto":
    "Done",
  "A4 (21 × 29,7 cm)":
    "A4 (21 × 29.7 cm)",
  "B5 (17,6 × 25 cm)":
    "B5 (17.6 × 25 cm)",
  "A5 (14,8 × 21 cm)":
    "A5 (14.8 × 21 cm)",
  "Letter (USA)":
    "Letter (US)",
  "Margine superiore (cm)":
    "Top margin (cm)",
  "Margine inferiore (cm)":
    "Bottom margin (cm)",
  "Margine interno / rilegatura (cm)":
    "Inner margin / binding (cm)",
  "Margine esterno (cm)":
    "Outer margin (cm)",
  "Titolo tesi":
    "Thesis title",
  "Autore":
    "Author",
  "Capitolo corrente":
    "Current chapter",
  "N. pagina":
    "Page no.",
  "Totale pagine":
    "Total pages",
  "Relatore":
    "Supervisor",
  "Dati e frontespizio":
    "Details and title page",
  "Font e pagina":
    "Font and page",
  "Intestazioni":
    "Headers",
  "Dedica e ringraziamenti":
    "Dedication and acknowledgements",
  "Obiettivi":
    "Goals",
  "App":
    "App",
  "molto calda":
    "very warm",
  "calda":
    "warm",
  "leggermente calda":
    "slightly warm",
  "neutra":
    "neutral",
  "fredda":
    "cool",
  "molto fredda":
    "very cool",
  "Avorio":
    "Ivory",
  "Crema":
    "Cream",
  "Carta riciclata":
    "Recycled paper",
  "Seppia":
    "Sepia",
  "Grigio perla":
    "Pearl grey",
  "Azzurro chiaro":
    "Light blue",
  "Verde salvia":
    "Sage green",
  "Foglio scuro":
    "Dark sheet",
} satisfies Record<string, string>;
