export default {
  "A ogni salvataggio Folium copia la tesi in questa cartella: scegline una sincronizzata con il cloud per averne sempre una copia al sicuro.":
    "Bei jedem Speichern kopiert Folium die Arbeit in diesen Ordner: Wähle einen, der mit der Cloud synchronisiert wird, damit immer eine sichere Kopie existiert.",
  "Annulla":
    "Abbrechen",
  "Aperte di recente":
    "Zuletzt geöffnet",
  "Apri una tesi":
    "Arbeit öffnen",
  "Attiva il backup automatico a ogni salvataggio":
    "Bei jedem Speichern automatisch sichern",
  "Avvisami quando esce una nuova versione":
    "Benachrichtigen, wenn eine neue Version erscheint",
  "Backup automatico":
    "Automatische Sicherung",
  "Backup automatico non riuscito: controlla la cartella nelle impostazioni.":
    "Automatische Sicherung fehlgeschlagen: Prüfe den Ordner in den Einstellungen.",
  "Cambia cartella":
    "Ordner ändern",
  "Capitoli":
    "Kapitel",
  "Chiudi":
    "Schließen",
  "Ci sono modifiche non salvate. Aprire comunque un’altra tesi?":
    "Es gibt ungespeicherte Änderungen. Trotzdem eine andere Arbeit öffnen?",
  "Copia automatica del {date}":
    "Automatische Kopie vom {date}",
  "File della tesi scaricato":
    "Datei der Arbeit heruntergeladen",
  "Funzione disponibile solo nell’app desktop":
    "Nur in der Desktop-App verfügbar",
  "Risposta troppo grande":
    "Antwort zu groß",
  "Il file non è una tesi Folium valida.":
    "Die Datei ist keine gültige Folium-Arbeit.",
  "Impossibile aprire il file: {msg}":
    "Die Datei kann nicht geöffnet werden: {msg}",
  "Impostazioni":
    "Einstellungen",
  "La tesi «{title}» ha modifiche non salvate.":
    "Die Arbeit „{title}“ hat ungespeicherte Änderungen.",
  "La tesi è congelata per la tipografia: per modificarla serve il codice di sblocco.":
    "Die Arbeit ist für die Druckerei eingefroren: Zum Bearbeiten wird der Entsperrcode benötigt.",
  "Le chiavi dei servizi restano in memoria solo fino alla chiusura: il portachiavi del sistema non è disponibile.":
    "Die Dienstschlüssel bleiben nur bis zum Schließen im Speicher: Der Schlüsselbund des Systems ist nicht verfügbar.",
  "Le impostazioni non erano leggibili e sono state ripristinate. Il vecchio file è stato conservato.":
    "Die Einstellungen waren nicht lesbar und wurden zurückgesetzt. Die alte Datei wurde aufbewahrt.",
  "Lingua dell’interfaccia":
    "Sprache der Oberfläche",
  "Modifiche non salvate":
    "Ungespeicherte Änderungen",
  "Nel browser le chiavi dei servizi non vengono salvate.":
    "Im Browser werden die Dienstschlüssel nicht gespeichert.",
  "Non ancora salvata":
    "Noch nicht gespeichert",
  "Non salvare":
    "Nicht speichern",
  "Nuova tesi":
    "Neue Arbeit",
  "Nuovo capitolo":
    "Neues Kapitel",
  "Qui scrivi la tua tesi, dalla prima scaletta alla copia per la tipografia.":
    "Hier schreibst du deine Abschlussarbeit, von der ersten Gliederung bis zum Exemplar für die Druckerei.",
  "Riprendi «{title}»":
    "„{title}“ fortsetzen",
  "Salva":
    "Speichern",
  "Salva con nome…":
    "Speichern unter…",
  "Salvare le modifiche?":
    "Änderungen speichern?",
  "Salvata":
    "Gespeichert",
  "Salvataggio non riuscito: {msg}":
    "Speichern fehlgeschlagen: {msg}",
  "Scegli la cartella…":
    "Ordner wählen…",
  "Se chiudi senza salvare, le ultime modifiche restano solo nella copia di sicurezza automatica.":
    "Wenn du ohne Speichern schließt, bleiben die letzten Änderungen nur in der automatischen Sicherheitskopie erhalten.",
  "Senza titolo":
    "Ohne Titel",
  "Stai usando Folium nel browser: file, stampa e portachiavi sono disponibili solo nell’app desktop.":
    "Du verwendest Folium im Browser: Dateien, Drucken und Schlüsselbund gibt es nur in der Desktop-App.",
  "Tema: automatico":
    "Design: automatisch",
  "Tema: chiaro":
    "Design: hell",
  "Tema: scuro":
    "Design: dunkel",
  "Tesi salvata":
    "Arbeit gespeichert",
  "Tesi senza titolo":
    "Arbeit ohne Titel",
  "Testo del capitolo":
    "Text des Kapitels",
  "Ti diamo il benvenuto in Folium":
    "Willkommen bei Folium",
  "Titolo della tesi":
    "Titel der Arbeit",
  "Si è verificato un errore":
    "Ein Fehler ist aufgetreten",
  "Questa parte dell’app non si è potuta mostrare. Le tesi salvate e la copia automatica sono al sicuro.":
    "Dieser Teil der App konnte nicht angezeigt werden. Gespeicherte Arbeiten und die automatische Kopie sind sicher.",
  "Riprova":
    "Erneut versuchen",
  "Ricarica l’app":
    "App neu laden",
  "Salvataggio automatico non riuscito: {msg}":
    "Automatisches Speichern fehlgeschlagen: {msg}",
} satisfies Record<string, string>;
