// Texts of the spelling and grammar checker.
export default {
  "«{word}» non è nei dizionari: {names}.":
    "«{word}» no está en los diccionarios: {names}.",
  "Parola non trovata":
    "Palabra no encontrada",
  "LanguageTool non raggiungibile: controllo con i dizionari personalizzati.":
    "LanguageTool no disponible: reviso con los diccionarios personalizados.",
  "Correttore non raggiungibile: riprova più tardi.":
    "Corrector no disponible: inténtalo más tarde.",
  "Correttore del sistema attivo":
    "Corrector del sistema activo",
  "Correttore spento":
    "Corrector desactivado",
  "Nessun dizionario personalizzato per {lang}: aggiungilo nelle impostazioni.":
    "No hay ningún diccionario personalizado para {lang}: añádelo en los ajustes.",
  "LanguageTool non supporta {lang}: puoi aggiungere un dizionario personalizzato nelle impostazioni.":
    "LanguageTool no admite {lang}: puedes añadir un diccionario personalizado en los ajustes.",
  "Controllo in corso…":
    "Revisando…",
  "{n} segnalazioni nel capitolo: clic sulle parole sottolineate":
    "{n} avisos en el capítulo: haz clic en las palabras subrayadas",
  "Nessun errore trovato":
    "No se han encontrado errores",
  "Grammatica":
    "Gramática",
  "Stile":
    "Estilo",
  "Aggiungi al dizionario":
    "Añadir al diccionario",
  "(elimina)":
    "(eliminar)",
  "Ancora nessuna parola.":
    "Todavía no hay palabras.",
  "Chiave API Premium":
    "Clave API Premium",
  "Correttore del sistema":
    "Corrector del sistema",
  "Correttore ortografico e grammaticale":
    "Corrector ortográfico y gramatical",
  "Dizionario personale":
    "Diccionario personal",
  "Gratuito e senza chiave: controlla ortografia, grammatica, punteggiatura e stile in oltre 30 lingue (pochi controlli per cinese e giapponese). I paragrafi vengono inviati al servizio LanguageTool.":
    "Gratuito y sin clave: revisa ortografía, gramática, puntuación y estilo en más de 30 idiomas (pocas comprobaciones para chino y japonés). Los párrafos se envían al servicio LanguageTool.",
  "Indirizzo del server":
    "Dirección del servidor",
  "LanguageTool (consigliato)":
    "LanguageTool (recomendado)",
  "Nome utente Premium":
    "Usuario Premium",
  "Server LanguageTool e account Premium (facoltativo)":
    "Servidor de LanguageTool y cuenta Premium (opcional)",
  "Solo ortografia, con i dizionari che carichi qui sotto (Hunspell, elenchi di parole). Funziona senza connessione e in qualsiasi lingua; niente viene inviato fuori dal computer.":
    "Solo ortografía, con los diccionarios que cargues abajo (Hunspell, listas de palabras). Funciona sin conexión y en cualquier idioma; nada sale del ordenador.",
  "Solo ortografia, con i dizionari installati sul computer. Funziona senza connessione.":
    "Solo ortografía, con los diccionarios instalados en el ordenador. Funciona sin conexión.",
  "Togli {word} dal dizionario personale":
    "Quitar {word} del diccionario personal",
};
