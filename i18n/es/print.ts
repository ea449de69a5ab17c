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
} satisfies Record<string, string>;
