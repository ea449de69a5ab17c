export default {
  "Approva e blocca":
    "Aprobar y bloquear",
  "Approvato":
    "Aprobado",
  "Approvato da {by}":
    "Aprobado por {by}",
  "Attivare il processo di revisione? In fase di Tipografia verrà verificato che tutti i capitoli siano approvati e non modificati.":
    "¿Activar el proceso de revisión? En la fase de imprenta se comprobará que todos los capítulos estén aprobados y sin cambios.",
  "Capitoli esportati nella cartella «Revisione» e e-mail aperta.":
    "Capítulos exportados a la carpeta «Revisione» y correo abierto.",
  "Capitoli inviati al relatore":
    "Capítulos enviados al director",
  "Capitoli scaricati ed e-mail aperta: ricordati di allegarli.":
    "Capítulos descargados y correo abierto: recuerda adjuntarlos.",
  "Capitolo approvato":
    "Capítulo aprobado",
  "Capitolo approvato da {by}. Il contenuto è bloccato.":
    "Capítulo aprobado por {by}. El contenido está bloqueado.",
  "Capitolo approvato e bloccato.":
    "Capítulo aprobado y bloqueado.",
  "Capitolo approvato. Il contenuto è bloccato.":
    "Capítulo aprobado. El contenido está bloqueado.",
  "Capitolo non inviato per la revisione.":
    "Capítulo no enviado para revisión.",
  "Capitolo scongelato":
    "Capítulo desbloqueado",
  "Codice di approvazione":
    "Código de aprobación",
  "Codice di approvazione non corretto.":
    "Código de aprobación incorrecto.",
  "Da inviare":
    "Por enviar",
  "Disattivare il processo di revisione? La Tipografia non farà più verifiche. L’operazione resta registrata.":
    "¿Desactivar el proceso de revisión? La fase de imprenta ya no hará comprobaciones. La operación queda registrada.",
  "E-mail aperta.":
    "Correo abierto.",
  "E-mail del relatore":
    "Correo del director",
  "Esporta il registro in PDF":
    "Exportar el registro en PDF",
  "I file vengono messi nella cartella «Revisione» (se hai impostato il backup su cloud) o scaricati, e si apre l’e-mail precompilata.":
    "Los archivos se guardan en la carpeta «Revisione» (si configuraste la copia en la nube) o se descargan, y se abre el correo ya redactado.",
  "Il capitolo è stato modificato dopo l’invio: invialo di nuovo al relatore.":
    "El capítulo se modificó después del envío: vuelve a enviarlo al director.",
  "Inserisci il codice di approvazione che il relatore ti ha comunicato e il suo nome.":
    "Introduce el código de aprobación que te comunicó el director y su nombre.",
  "Inserisci prima l’e-mail del relatore qui sotto.":
    "Primero introduce abajo el correo del director.",
  "Invia i capitoli al relatore, ricevi l’approvazione e blocca i capitoli approvati con la filigrana «Approvato». L’approvazione è legata a un’impronta del contenuto: se il capitolo cambia, va riapprovato.":
    "Envía los capítulos al director, recibe la aprobación y bloquea los capítulos aprobados con la marca de agua «Aprobado». La aprobación está ligada a una huella del contenido: si el capítulo cambia, debe aprobarse de nuevo.",
  "Invia i capitoli selezionati al relatore":
    "Enviar los capítulos seleccionados al director",
  "Inviato":
    "Enviado",
  "L’e-mail del relatore non è valida.":
    "El correo del director no es válido.",
  "Modifica con revisione disattivata":
    "Cambio con la revisión desactivada",
  "Modificato dopo l’approvazione":
    "Modificado después de la aprobación",
  "Mostra il registro ({n})":
    "Mostrar el registro ({n})",
  "Nascondi il registro":
    "Ocultar el registro",
  "Nessun evento registrato.":
    "No hay eventos registrados.",
  "Nome e cognome del relatore":
    "Nombre y apellidos del director",
  "Non viene mai mostrata sulla tesi; serve solo per l’invio.":
    "Nunca se muestra en la tesis; solo sirve para el envío.",
  "Per scongelare il capitolo «{ch}» inserisci la password della tesi.":
    "Para desbloquear el capítulo «{ch}» introduce la contraseña de la tesis.",
  "Per scongelare il capitolo «{ch}» inserisci la password della tesi. Perderà la filigrana «Approvato» e andrà riapprovato.":
    "Para desbloquear el capítulo «{ch}» introduce la contraseña de la tesis. Perderá la marca de agua «Aprobado» y habrá que aprobarlo de nuevo.",
  "Questa tesi richiede l’approvazione dei capitoli dal relatore (verificata alla Tipografia)":
    "Esta tesis requiere la aprobación de los capítulos por el director (comprobada en la fase de imprenta)",
  "Registra approvazione":
    "Registrar aprobación",
  "Revisione":
    "Revisión",
  "Revisione attivata":
    "Revisión activada",
  "Revisione del relatore":
    "Revisión del director",
  "Revisione disattivata":
    "Revisión desactivada",
  "Scongela":
    "Desbloquear",
};
