import { useThesis } from "../core/useThesis";
import { t } from "../base/i18n";
import { dismissToast } from "./toasts";

export function Toasts() {
  const toast = useThesis((s) => s.toast);
  return (
    <div className="toasts" role="status" aria-live="polite">
      {toast && (
        <div key={toast.at} className={`toast toast-${toast.kind}`}>
          <span>{toast.text}</span>
          <button type="button" className="toast-close" aria-label={t("Chiudi")} onClick={dismissToast}>
            ×
          </button>
        </div>
      )}
    </div>
  );
}
