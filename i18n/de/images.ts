export default {
  "Opera mia":
    "Eigenes Werk",
  "Propria":
    "Eigen",
  "Foto, grafico o disegno realizzato da te.":
    "Ein Foto, Diagramm oder eine Zeichnung von dir.",
  "CC0 – Nessun diritto riservato":
    "CC0 – Keine Rechte vorbehalten",
  "Uso libero, anche senza citare l’autore (citarlo resta buona pratica).":
    "Frei nutzbar, auch ohne Nennung des Urhebers (ihn zu nennen bleibt gute Praxis).",
  "Pubblico dominio":
    "Gemeinfrei",
  "PD":
    "PD",
  "Opera non più protetta da diritto d’autore.":
    "Ein Werk, das nicht mehr urheberrechtlich geschützt ist.",
  "CC BY – Attribuzione":
    "CC BY – Namensnennung",
  "Libera, con attribuzione all’autore e link alla licenza.":
    "Frei, mit Nennung des Urhebers und Link zur Lizenz.",
  "CC BY-SA – Attribuzione, condividi allo stesso modo":
    "CC BY-SA – Namensnennung, Weitergabe unter gleichen Bedingungen",
  "Libera con attribuzione; se la modifichi, l’immagine modificata va rilasciata con la stessa licenza.":
    "Frei mit Namensnennung; wenn du es veränderst, muss das veränderte Bild unter derselben Lizenz stehen.",
  "CC BY-ND – Attribuzione, non opere derivate":
    "CC BY-ND – Namensnennung, keine Bearbeitungen",
  "Puoi usarla con attribuzione ma NON modificarla (niente ritagli o filtri).":
    "Du darfst es mit Namensnennung nutzen, aber NICHT verändern (kein Zuschneiden, keine Filter).",
  "CC BY-NC – Attribuzione, non commerciale":
    "CC BY-NC – Namensnennung, nicht kommerziell",
  "Adatta a una tesi; non usarla se la tesi verrà pubblicata a scopo commerciale.":
    "Für eine Abschlussarbeit geeignet; nicht verwenden, wenn die Arbeit kommerziell veröffentlicht wird.",
  "CC BY-NC-SA – Non commerciale, stessa licenza":
    "CC BY-NC-SA – Nicht kommerziell, gleiche Lizenz",
  "Adatta a una tesi non commerciale; le modifiche vanno condivise con la stessa licenza.":
    "Für eine nicht kommerzielle Arbeit geeignet; Änderungen müssen unter derselben Lizenz stehen.",
  "CC BY-NC-ND – Non commerciale, non modificabile":
    "CC BY-NC-ND – Nicht kommerziell, keine Bearbeitungen",
  "Solo uso non commerciale e senza modifiche.":
    "Nur nicht kommerzielle Nutzung und ohne Änderungen.",
  "Con permesso dell’autore":
    "Mit Erlaubnis des Urhebers",
  "Permesso":
    "Erlaubnis",
  "Conserva la conferma scritta dell’autore.":
    "Bewahre die schriftliche Bestätigung des Urhebers auf.",
  "Licenza sconosciuta":
    "Unbekannte Lizenz",
  "Da verificare":
    "Zu prüfen",
  "Diritti non verificati. In una tesi puoi usarla solo come citazione a fini di critica o discussione (art. 70 L. 633/1941), indicando autore e fonte. Meglio cercare un’alternativa libera.":
    "Rechte nicht geprüft. In einer Abschlussarbeit darfst du es nur als Zitat zu Kritik oder Erörterung verwenden (Art. 70 des ital. Gesetzes 633/1941), mit Urheber und Quelle. Besser eine freie Alternative suchen.",
  "{n} figure hanno la licenza ancora da verificare. Controlla nel gestore immagini prima della consegna.":
    "{n} Abbildungen haben noch eine zu prüfende Lizenz. Sieh vor der Abgabe in der Bildverwaltung nach.",
  "Libero":
    "Frei",
  "Immagine":
    "Bild",
  "Immagine incollata":
    "Eingefügtes Bild",
  "Immagine non leggibile":
    "Bild nicht lesbar",
  "L’immagine è troppo grande per essere aperta.":
    "Das Bild ist zu groß zum Öffnen.",
  "Immagine aggiunta. Indica la licenza nel gestore immagini.":
    "Bild hinzugefügt. Gib die Lizenz in der Bildverwaltung an.",
  "{n} immagini aggiunte. Indica la licenza nel gestore immagini.":
    "{n} Bilder hinzugefügt. Gib die Lizenz in der Bildverwaltung an.",
  "Immagini":
    "Bilder",
  "Applica modifiche":
    "Änderungen anwenden",
  "Apri la fonte":
    "Quelle öffnen",
  "Autore (per l’attribuzione)":
    "Urheber (für die Namensnennung)",
  "Bianco e nero (per la stampa)":
    "Schwarzweiß (für den Druck)",
  "Cerca immagini libere":
    "Freie Bilder suchen",
  "Contrasto":
    "Kontrast",
  "Da file":
    "Aus Datei",
  "Eliminare l’immagine dal gestore?":
    "Bild aus der Bildverwaltung löschen?",
  "Fonte (URL)":
    "Quelle (URL)",
  "Immagine modificata: le figure nel testo sono aggiornate":
    "Bild geändert: die Abbildungen im Text sind aktualisiert",
  "La licenza {lic} non consente modifiche: ritagli e regolazioni creerebbero un’opera derivata non permessa.":
    "Die Lizenz {lic} erlaubt keine Änderungen: Zuschnitte und Anpassungen ergäben ein nicht erlaubtes abgeleitetes Werk.",
  "Licenza":
    "Lizenz",
  "Licenza da verificare":
    "Lizenz zu prüfen",
  "Licenza dichiarata da te":
    "Von dir angegebene Lizenz",
  "Licenza verificata alla fonte":
    "Lizenz an der Quelle geprüft",
  "Licenza {lic}: se la modifichi, l’immagine modificata va condivisa con la stessa licenza (la didascalia la riporta già).":
    "Lizenz {lic}: wenn du es veränderst, muss das veränderte Bild unter derselben Lizenz weitergegeben werden (die Bildunterschrift nennt sie schon).",
  "Luminosità":
    "Helligkeit",
  "L’immagine è usata {n} volte nel testo: le figure resteranno vuote. Eliminarla?":
    "Das Bild wird {n}-mal im Text verwendet: die Abbildungen bleiben leer. Löschen?",
  "Modifica immagine":
    "Bild bearbeiten",
  "Modifica manualmente":
    "Von Hand ändern",
  "Nome dell’immagine":
    "Name des Bildes",
  "Orientamento":
    "Ausrichtung",
  "Posiziona il cursore nel testo del capitolo, poi inserisci l’immagine.":
    "Setze den Cursor in den Kapiteltext und füge dann das Bild ein.",
  "Proporzioni del ritaglio":
    "Seitenverhältnis des Zuschnitts",
  "Puoi anche incollare o trascinare un’immagine direttamente nel testo. Trascina una miniatura nel testo per inserirla come figura.":
    "Du kannst ein Bild auch direkt in den Text einfügen oder ziehen. Ziehe eine Miniatur in den Text, um sie als Abbildung einzufügen.",
  "Rifletti orizzontalmente":
    "Horizontal spiegeln",
  "Rifletti verticalmente":
    "Vertikal spiegeln",
  "Ripristina":
    "Zurücksetzen",
  "Ritaglio":
    "Zuschnitt",
  "Ruota a destra":
    "Nach rechts drehen",
  "Ruota a sinistra":
    "Nach links drehen",
  "Saturazione":
    "Sättigung",
  "Tutte":
    "Alle",
  "non ancora usata":
    "noch nicht verwendet",
  "usata {n}×":
    "{n}× verwendet",
  "Altri risultati":
    "Weitere Ergebnisse",
  "Anche per uso commerciale":
    "Auch für kommerzielle Nutzung",
  "Cerca":
    "Suchen",
  "Cerca immagini con licenza libera":
    "Bilder mit freier Lizenz suchen",
  "Download non riuscito: {msg}":
    "Download fehlgeschlagen: {msg}",
  "Immagine aggiunta ({info})":
    "Bild hinzugefügt ({info})",
  "Nessun risultato. Prova con parole diverse, anche in inglese.":
    "Keine Ergebnisse. Versuche andere Wörter, auch auf Englisch.",
  "Posso ritagliarle e modificarle":
    "Ich darf sie zuschneiden und verändern",
  "Ricerca non riuscita. Controlla la connessione a internet e riprova.":
    "Suche fehlgeschlagen. Prüfe die Internetverbindung und versuche es erneut.",
  "Tutte le licenze libere":
    "Alle freien Lizenzen",
  "autore non indicato":
    "Urheber nicht angegeben",
  "di {name}":
    "von {name}",
} satisfies Record<string, string>;
