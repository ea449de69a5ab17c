export default {
  "Opera mia":
    "My own work",
  "Propria":
    "Own",
  "Foto, grafico o disegno realizzato da te.":
    "A photo, chart or drawing you made yourself.",
  "CC0 – Nessun diritto riservato":
    "CC0 – No rights reserved",
  "Uso libero, anche senza citare l’autore (citarlo resta buona pratica).":
    "Free to use, even without naming the author (naming them is still good practice).",
  "Pubblico dominio":
    "Public domain",
  "PD":
    "PD",
  "Opera non più protetta da diritto d’autore.":
    "A work no longer protected by copyright.",
  "CC BY – Attribuzione":
    "CC BY – Attribution",
  "Libera, con attribuzione all’autore e link alla licenza.":
    "Free, with credit to the author and a link to the licence.",
  "CC BY-SA – Attribuzione, condividi allo stesso modo":
    "CC BY-SA – Attribution, share alike",
  "Libera con attribuzione; se la modifichi, l’immagine modificata va rilasciata con la stessa licenza.":
    "Free with credit; if you change it, the changed image must be released under the same licence.",
  "CC BY-ND – Attribuzione, non opere derivate":
    "CC BY-ND – Attribution, no derivatives",
  "Puoi usarla con attribuzione ma NON modificarla (niente ritagli o filtri).":
    "You may use it with credit but NOT change it (no cropping or filters).",
  "CC BY-NC – Attribuzione, non commerciale":
    "CC BY-NC – Attribution, non-commercial",
  "Adatta a una tesi; non usarla se la tesi verrà pubblicata a scopo commerciale.":
    "Fine for a thesis; do not use it if the thesis will be published commercially.",
  "CC BY-NC-SA – Non commerciale, stessa licenza":
    "CC BY-NC-SA – Non-commercial, same licence",
  "Adatta a una tesi non commerciale; le modifiche vanno condivise con la stessa licenza.":
    "Fine for a non-commercial thesis; changes must be shared under the same licence.",
  "CC BY-NC-ND – Non commerciale, non modificabile":
    "CC BY-NC-ND – Non-commercial, no changes",
  "Solo uso non commerciale e senza modifiche.":
    "Non-commercial use only, without changes.",
  "Con permesso dell’autore":
    "With the author’s permission",
  "Permesso":
    "Permission",
  "Conserva la conferma scritta dell’autore.":
    "Keep the author’s written confirmation.",
  "Licenza sconosciuta":
    "Unknown licence",
  "Da verificare":
    "To check",
  "Diritti non verificati. In una tesi puoi usarla solo come citazione a fini di critica o discussione (art. 70 L. 633/1941), indicando autore e fonte. Meglio cercare un’alternativa libera.":
    "Rights not checked. In a thesis you may only use it as a quotation for criticism or discussion (art. 70 of Italian Law 633/1941), naming author and source. Better to look for a free alternative.",
  "{n} figure hanno la licenza ancora da verificare. Controlla nel gestore immagini prima della consegna.":
    "{n} figures still have a licence to check. Look in the image library before handing in.",
  "Libero":
    "Free",
  "Immagine":
    "Image",
  "Immagine incollata":
    "Pasted image",
  "Immagine non leggibile":
    "Image cannot be read",
  "L’immagine è troppo grande per essere aperta.":
    "The image is too large to open.",
  "Immagine aggiunta. Indica la licenza nel gestore immagini.":
    "Image added. Give its licence in the image library.",
  "{n} immagini aggiunte. Indica la licenza nel gestore immagini.":
    "{n} images added. Give their licence in the image library.",
  "Immagini":
    "Images",
  "Applica modifiche":
    "Apply changes",
  "Apri la fonte":
    "Open the source",
  "Autore (per l’attribuzione)":
    "Author (for the credit)",
  "Bianco e nero (per la stampa)":
    "Black and white (for printing)",
  "Cerca immagini libere":
    "Search free images",
  "Contrasto":
    "Contrast",
  "Da file":
    "From file",
  "Eliminare l’immagine dal gestore?":
    "Delete the image from the library?",
  "Fonte (URL)":
    "Source (URL)",
  "Immagine modificata: le figure nel testo sono aggiornate":
    "Image changed: the figures in the text are updated",
  "La licenza {lic} non consente modifiche: ritagli e regolazioni creerebbero un’opera derivata non permessa.":
    "The {lic} licence allows no changes: cropping and adjustments would make a derivative work it does not permit.",
  "Licenza":
    "Licence",
  "Licenza da verificare":
    "Licence to check",
  "Licenza dichiarata da te":
    "Licence stated by you",
  "Licenza verificata alla fonte":
    "Licence verified at the source",
  "Licenza {lic}: se la modifichi, l’immagine modificata va condivisa con la stessa licenza (la didascalia la riporta già).":
    "{lic} licence: if you change it, the changed image must be shared under the same licence (the caption already says so).",
  "Luminosità":
    "Brightness",
  "L’immagine è usata {n} volte nel testo: le figure resteranno vuote. Eliminarla?":
    "The image is used {n} times in the text: those figures will be left empty. Delete it?",
  "Modifica immagine":
    "Edit image",
  "Modifica manualmente":
    "Change by hand",
  "Nome dell’immagine":
    "Image name",
  "Orientamento":
    "Orientation",
  "Posiziona il cursore nel testo del capitolo, poi inserisci l’immagine.":
    "Put the cursor in the chapter text, then insert the image.",
  "Proporzioni del ritaglio":
    "Crop proportions",
  "Puoi anche incollare o trascinare un’immagine direttamente nel testo. Trascina una miniatura nel testo per inserirla come figura.":
    "You can also paste or drag an image straight into the text. Drag a thumbnail into the text to insert it as a figure.",
  "Rifletti orizzontalmente":
    "Mirror horizontally",
  "Rifletti verticalmente":
    "Mirror vertically",
  "Ripristina":
    "Reset",
  "Ritaglio":
    "Crop",
  "Ruota a destra":
    "Rotate right",
  "Ruota a sinistra":
    "Rotate left",
  "Saturazione":
    "Saturation",
  "Tutte":
    "All",
  "non ancora usata":
    "not used yet",
  "usata {n}×":
    "used {n}×",
  "Altri risultati":
    "More results",
  "Anche per uso commerciale":
    "Also for commercial use",
  "Cerca":
    "Search",
  "Cerca immagini con licenza libera":
    "Search images with a free licence",
  "Download non riuscito: {msg}":
    "Download failed: {msg}",
  "Immagine aggiunta ({info})":
    "Image added ({info})",
  "Nessun risultato. Prova con parole diverse, anche in inglese.":
    "No results. Try different words, in English too.",
  "Posso ritagliarle e modificarle":
    "I can crop and change them",
  "Ricerca non riuscita. Controlla la connessione a internet e riprova.":
    "Search failed. Check your internet connection and try again.",
  "Tutte le licenze libere":
    "All free licences",
  "autore non indicato":
    "author not given",
  "di {name}":
    "by {name}",
} satisfies Record<string, string>;
