export default {
  "Pagine misurate nell’anteprima di stampa":
    "In der Druckvorschau gemessene Seiten",
  "Pagine stimate: il numero esatto compare dopo l’anteprima PDF":
    "Geschätzte Seiten: die genaue Zahl erscheint nach der PDF-Vorschau",
  "Capitolo «{title}» preso: usa le frecce per spostarlo, Invio per lasciarlo, Esc per annullare.":
    "Kapitel „{title}“ aufgenommen: mit den Pfeiltasten verschieben, Eingabe zum Ablegen, Esc zum Abbrechen.",
  "Capitolo «{title}» spostato in posizione {n} di {total}.":
    "Kapitel „{title}“ an Position {n} von {total} verschoben.",
  "Spostamento annullato.":
    "Verschieben abgebrochen.",
  "Posizione {n} di {total}":
    "Position {n} von {total}",
  "Eliminare il capitolo «{title}»? L’operazione non si può annullare.":
    "Das Kapitel „{title}“ löschen? Das lässt sich nicht rückgängig machen.",
  "Aggiungi capitolo dopo quello aperto":
    "Kapitel nach dem geöffneten hinzufügen",
  "Sposta il capitolo {title}":
    "Kapitel {title} verschieben",
  "Capitolo {n}":
    "Kapitel {n}",
  "Non numerato":
    "Nicht nummeriert",
  "Sposta su":
    "Nach oben",
  "Sposta giù":
    "Nach unten",
  "Elimina capitolo":
    "Kapitel löschen",
  "Numerato: clic per escluderlo dalla numerazione":
    "Nummeriert: klicken, um es von der Nummerierung auszunehmen",
  "Non numerato: clic per numerarlo":
    "Nicht nummeriert: klicken, um es zu nummerieren",
  "pag.":
    "S.",
  "pagg.":
    "S.",
  "parola":
    "Wort",
  "parole":
    "Wörter",
  "{n} giorni alla consegna":
    "{n} Tage bis zur Abgabe",
  "Consegna oggi":
    "Abgabe heute",
  "Scadenza passata":
    "Abgabefrist verstrichen",
  "1 parola":
    "1 Wort",
  "{n} parole":
    "{n} Wörter",
  "1 pagina":
    "1 Seite",
  "{n} pagine":
    "{n} Seiten",
  "{n}% dell’obiettivo":
    "{n} % des Ziels",
  "Impostazioni della tesi":
    "Einstellungen der Arbeit",
  "Tesi di laurea triennale":
    "Bachelorarbeit",
  "Tesi di laurea magistrale":
    "Masterarbeit",
  "Tesi di laurea magistrale a ciclo unico":
    "Abschlussarbeit im einstufigen Masterstudiengang",
  "Tesi di dottorato":
    "Dissertation",
  "Tesi di master":
    "Abschlussarbeit im Weiterbildungsmaster",
  "Elaborato finale":
    "Abschlussprojekt",
  "incluso":
    "enthalten",
  "Titolo":
    "Titel",
  "Puoi cambiarlo quando vuoi":
    "Du kannst ihn jederzeit ändern",
  "Il tuo nome":
    "Dein Name",
  "Tipo":
    "Art",
  "Lingua della tesi":
    "Sprache der Arbeit",
  "Font della tesi":
    "Schrift der Arbeit",
  "Tutto il testo che scrivi o incolli verrà convertito in questo font. Molti atenei chiedono Times New Roman 12 pt.":
    "Aller Text, den du schreibst oder einfügst, wird in diese Schrift umgewandelt. Viele Hochschulen verlangen Times New Roman 12 pt.",
  "Ogni capitolo comincia da una pagina bianca e da una buona domanda.":
    "Jedes Kapitel beginnt mit einer leeren Seite und einer guten Frage.",
  "Inizia a scrivere":
    "Mit dem Schreiben beginnen",
  "Tipo di tesi":
    "Art der Arbeit",
  "Sottotitolo":
    "Untertitel",
  "Candidato/a":
    "Kandidat/in",
  "Matricola":
    "Matrikelnummer",
  "Università degli Studi di…":
    "Universität…",
  "Dipartimento / Facoltà":
    "Institut / Fakultät",
  "Corso di laurea":
    "Studiengang",
  "Relatore/Relatrice":
    "Betreuer/in",
  "Prof. …":
    "Prof. …",
  "Correlatore/Correlatrice":
    "Zweitbetreuer/in",
  "Anno accademico":
    "Studienjahr",
  "2025/26":
    "2025/26",
  "All’inizio, dopo la dedica":
    "Am Anfang, nach der Widmung",
  "Alla fine della tesi":
    "Am Ende der Arbeit",
  "Dedica":
    "Widmung",
  "Viene impaginata da sola, su una pagina dopo il frontespizio, allineata a destra.":
    "Sie steht allein auf einer Seite nach dem Titelblatt, rechtsbündig.",
  "Ringraziamenti":
    "Danksagung",
  "Posizione dei ringraziamenti":
    "Position der Danksagung",
  "Includi l’indice nell’esportazione":
    "Inhaltsverzeichnis beim Export einfügen",
  "Obiettivo di parole":
    "Wortziel",
  "Una tesi triennale va di solito da 10.000 a 25.000 parole, una magistrale da 25.000 a 50.000: verifica il regolamento del tuo corso.":
    "Eine Bachelorarbeit umfasst meist 10.000 bis 25.000 Wörter, eine Masterarbeit 25.000 bis 50.000: prüfe die Vorgaben deines Studiengangs.",
  "Data di consegna":
    "Abgabedatum",
  "Il conto alla rovescia compare in fondo alla barra laterale.":
    "Der Countdown erscheint unten in der Seitenleiste.",
  "Sinistra":
    "Links",
  "Centro":
    "Mitte",
  "Destra":
    "Rechts",
  "vuoto":
    "leer",
  "Stato dell’arte":
    "Forschungsstand",
  "Anteprima di una pagina dispari":
    "Vorschau einer ungeraden Seite",
  "Scegli cosa mostrare in alto e in basso in ogni pagina. Fai clic su un campo e poi su un segnaposto per inserirlo.":
    "Wähle, was oben und unten auf jeder Seite stehen soll. Klicke in ein Feld und dann auf einen Platzhalter, um ihn einzufügen.",
  "Intestazione":
    "Kopfzeile",
  "Piè di pagina":
    "Fußzeile",
  "Nascondi l’intestazione sulla prima pagina di ogni capitolo":
    "Kopfzeile auf der ersten Seite jedes Kapitels ausblenden",
  "Pagine affiancate (stampa fronte-retro): sinistra e destra si scambiano sulle pagine pari":
    "Doppelseiten (beidseitiger Druck): links und rechts tauschen auf geraden Seiten",
  "{font} è un font di sistema: su computer dove non è installato viene sostituito da uno simile. I font con l’etichetta «incluso» funzionano ovunque.":
    "{font} ist eine Systemschrift: auf Computern, auf denen sie fehlt, wird sie durch eine ähnliche ersetzt. Schriften mit der Markierung „enthalten“ funktionieren überall.",
  "Corpo del testo (pt)":
    "Schriftgröße (pt)",
  "Interlinea":
    "Zeilenabstand",
  "Formato carta":
    "Papierformat",
  "Con queste impostazioni una pagina contiene circa {n} parole: il conteggio delle pagine nella barra laterale è una stima basata su questo valore.":
    "Mit diesen Einstellungen fasst eine Seite etwa {n} Wörter: die Seitenzahl in der Seitenleiste ist eine Schätzung auf dieser Grundlage.",
  "Colore libero":
    "Freie Farbe",
  "Colori usati di recente":
    "Zuletzt verwendete Farben",
  "Temperatura":
    "Farbtemperatur",
  "Calda · 2700 K":
    "Warm · 2700 K",
  "Neutra · 6500 K":
    "Neutral · 6500 K",
  "Fredda · 10000 K":
    "Kalt · 10000 K",
  "Bianco":
    "Weiß",
  "Foglio scuro: il testo diventa chiaro per restare leggibile.":
    "Dunkles Blatt: der Text wird hell, damit er lesbar bleibt.",
  "Usa il colore del foglio anche nel PDF e nelle esportazioni":
    "Blattfarbe auch im PDF und in Exporten verwenden",
  "Se è spento, il colore serve solo mentre scrivi: PDF, stampa e documenti esportati restano su carta bianca.":
    "Ist es aus, gilt die Farbe nur beim Schreiben: PDF, Druck und exportierte Dokumente bleiben weiß.",
  "Word mostra il colore della pagina sullo schermo ma lo stampa solo se nelle sue opzioni di stampa sono attivi i colori e le immagini di sfondo.":
    "Word zeigt die Seitenfarbe am Bildschirm, druckt sie aber nur, wenn in seinen Druckoptionen Hintergrundfarben und -bilder eingeschaltet sind.",
  "Fatto":
    "Fertig",
  "A4 (21 × 29,7 cm)":
    "A4 (21 × 29,7 cm)",
  "B5 (17,6 × 25 cm)":
    "B5 (17,6 × 25 cm)",
  "A5 (14,8 × 21 cm)":
    "A5 (14,8 × 21 cm)",
  "Letter (USA)":
    "Letter (USA)",
  "Margine superiore (cm)":
    "Oberer Rand (cm)",
  "Margine inferiore (cm)":
    "Unterer Rand (cm)",
  "Margine interno / rilegatura (cm)":
    "Innenrand / Bindung (cm)",
  "Margine esterno (cm)":
    "Außenrand (cm)",
  "Titolo tesi":
    "Titel der Arbeit",
  "Autore":
    "Autor/in",
  "Capitolo corrente":
    "Aktuelles Kapitel",
  "N. pagina":
    "Seitenzahl",
  "Totale pagine":
    "Seiten gesamt",
  "Relatore":
    "Betreuer/in",
  "Dati e frontespizio":
    "Angaben und Titelblatt",
  "Font e pagina":
    "Schrift und Seite",
  "Intestazioni":
    "Kopf- und Fußzeilen",
  "Dedica e ringraziamenti":
    "Widmung und Danksagung",
  "Obiettivi":
    "Ziele",
  "App":
    "App",
  "molto calda":
    "sehr warm",
  "calda":
    "warm",
  "leggermente calda":
    "leicht warm",
  "neutra":
    "neutral",
  "fredda":
    "kalt",
  "molto fredda":
    "sehr kalt",
  "Avorio":
    "Elfenbein",
  "Crema":
    "Creme",
  "Carta riciclata":
    "Recyclingpapier",
  "Seppia":
    "Sepia",
  "Grigio perla":
    "Perlgrau",
  "Azzurro chiaro":
    "Hellblau",
  "Verde salvia":
    "Salbeigrün",
  "Foglio scuro":
    "Dunkles Blatt",
} satisfies Record<string, string>;
