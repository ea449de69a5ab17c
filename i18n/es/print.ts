export default {
  "Impaginazione in corso…":
    "Maquetando las páginas…",
  "{n} pagine · per il PDF scegli «Salva come PDF» nella finestra di stampa":
    "{n} páginas · para un PDF elige «Guardar como PDF» en el diálogo de impresión",
  "Impaginazione non riuscita":
    "No se pudo maquetar",
  "PDF/A-2b: il formato d’archivio richiesto per il deposito della tesi":
    "PDF/A-2b: el formato de archivo exigido para depositar la tesis",
  "Salva PDF/A":
    "Guardar PDF/A",
  "Stampa / Salva PDF":
    "Imprimir / Guardar PDF",
  "Chiudi anteprima":
    "Cerrar vista previa",
  "Stampa":
    "Imprimir",
  "PDF/A salvato: pronto per l’archiviazione e il deposito":
    "PDF/A guardado: listo para archivar y depositar",
  "PDF/A non riuscito: {msg}":
    "No se pudo crear el PDF/A: {msg}",
  "PDF/A in due passi":
    "PDF/A en dos pasos",
  "Premi «Stampa / Salva PDF» e salva il file con «Salva come PDF».":
    "Pulsa «Imprimir / Guardar PDF» y guarda el archivo con «Guardar como PDF».",
  "Poi scegli qui quel file: Folium lo converte in PDF/A e ti chiede dove salvarlo.":
    "Después elige aquí ese archivo: Folium lo convierte a PDF/A y te pregunta dónde guardarlo.",
  "Scegli il PDF salvato…":
    "Elegir el PDF guardado…",
  "Il file non è un PDF leggibile":
    "El archivo no es un PDF legible",
  "A piè di pagina, accanto al link":
    "A pie de página, junto al enlace",
  "Anteprima e stampa":
    "Vista previa e impresión",
  "Anteprima impaginata con intestazioni e numeri di pagina reali, da salvare in PDF.":
    "Vista previa maquetada con encabezados y números de página reales, para guardar en PDF.",
  "Capitoli a scelta":
    "Capítulos elegidos",
  "Chi legge la tesi stampata inquadra il codice con il telefono e apre il link o il video.":
    "Quien lee la tesis impresa escanea el código con el móvil y abre el enlace o el vídeo.",
  "Codici QR dei link (PDF e Word)":
    "Códigos QR de los enlaces (PDF y Word)",
  "Esporta (prova)":
    "Exportar (prueba)",
  "Esporta (prova) — anteprima":
    "Exportar (prueba) — vista previa",
  "Il formato OpenDocument di LibreOffice e OpenOffice: titoli, note, immagini, elenchi e bibliografia.":
    "El formato OpenDocument de LibreOffice y OpenOffice: títulos, notas, imágenes, listas y bibliografía.",
  "Il formato standard degli eBook: si legge su Apple Books, Kobo, Calibre e si invia al Kindle. Testo che si adatta allo schermo.":
    "El formato estándar de los eBooks: se lee en Apple Books, Kobo, Calibre y se envía al Kindle. Texto que se adapta a la pantalla.",
  "In appendice, tutti insieme":
    "En un apéndice, todos juntos",
  "In arrivo":
    "Próximamente",
  "Includi bibliografia, collegamenti e ringraziamenti finali":
    "Incluir bibliografía, enlaces y agradecimientos finales",
  "Includi frontespizio, dedica e indice":
    "Incluir portada, dedicatoria e índice",
  "La stampa non è un’esportazione: non modifica la tesi e non entra nelle statistiche. Nella finestra di stampa puoi anche scegliere un intervallo di pagine.":
    "Imprimir no es exportar: no modifica la tesis ni cuenta en las estadísticas. En el diálogo de impresión también puedes elegir un intervalo de páginas.",
  "LaTeX · RTF · FB2. Nel frattempo esporta in Word, ODT o EPUB.":
    "LaTeX · RTF · FB2. Mientras tanto exporta a Word, ODT o EPUB.",
  "Le esportazioni di prova servono per bozze, revisioni e controlli: non modificano la tesi e non entrano nelle statistiche.":
    "Las exportaciones de prueba sirven para borradores, revisiones y controles: no modifican la tesis ni cuentan en las estadísticas.",
  "LibreOffice (.odt)":
    "LibreOffice (.odt)",
  "Markdown (.md)":
    "Markdown (.md)",
  "Nessun codice QR":
    "Sin códigos QR",
  "PDF e stampa":
    "PDF e impresión",
  "PDF/A (archiviazione)":
    "PDF/A (archivo)",
  "PDF/A-2b, il formato d’archivio chiesto dalle università per il deposito: caratteri incorporati, colori e metadati standard.":
    "PDF/A-2b, el formato de archivo que piden las universidades para el depósito: fuentes incrustadas, colores y metadatos estándar.",
  "Senza formattazione: utile per i controlli antiplagio e i conteggi.":
    "Sin formato: útil para los controles antiplagio y los recuentos.",
  "Si apre in Word, Pages, LibreOffice e Google Docs. Indice, rimandi e intestazioni restano funzionanti.":
    "Se abre en Word, Pages, LibreOffice y Google Docs. El índice, las referencias y los encabezados siguen funcionando.",
  "Sito web (.html)":
    "Sitio web (.html)",
  "Solo il capitolo aperto":
    "Solo el capítulo abierto",
  "Solo testo (.txt)":
    "Solo texto (.txt)",
  "Testo strutturato per Pandoc, Obsidian, GitHub o la conversione in LaTeX.":
    "Texto estructurado para Pandoc, Obsidian, GitHub o la conversión a LaTeX.",
  "Tipografia (versione definitiva)":
    "Imprenta (versión definitiva)",
  "Tutta la tesi":
    "Toda la tesis",
  "Un’unica pagina con indice laterale, immagini e video incorporati, pronta da pubblicare online.":
    "Una única página con índice lateral, imágenes y vídeos incrustados, lista para publicar en línea.",
  "Word (.docx)":
    "Word (.docx)",
  "eBook (.epub)":
    "eBook (.epub)",
  "Esportazione di prova completata":
    "Exportación de prueba completada",
  "File esportato nei download":
    "Archivo exportado a las descargas",
  "Esportazione non riuscita: {msg}":
    "Error en la exportación: {msg}",
  "Lingua":
    "Idioma",
  "principale":
    "principal",
  "Tutte le lingue ({n} file)":
    "Todos los idiomas ({n} archivos)",
  "Traduzione non completa in: {langs}. Le parti mancanti restano nella lingua principale.":
    "Traducción incompleta en: {langs}. Las partes que faltan quedan en el idioma principal.",
} satisfies Record<string, string>;
