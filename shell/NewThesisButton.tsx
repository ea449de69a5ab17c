import { t } from "../base/i18n";

// Opens the new-thesis form; the welcome screen shows it in place of its actions.
export function NewThesisButton({ onClick }: { onClick: () => void }) {
  return (
    <button type="button" className="primary" onClick={onClick}>
      {t("Nuova tesi")}
    </button>
  );
}
