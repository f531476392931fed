#pragma once
// Guarded dispatch: every handler of a window runs through Guard (or is
// connected with orvik::Connect), so an exception escaping it goes to the
// application's error handler instead of unwinding through Qt. A silent abort
// (AbortException) is dropped. Without an installed handler the raw message is
// shown through the messages service.
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace orvik {

// The application's exception event: (sender, exception). Exceptions that are
// not std::exception arrive as an orvik::Error with a generic message.
using ExceptionHandler = std::function<void(QObject *sender, const std::exception &error)>;

// Installs the handler (replacing any other); an empty function removes it.
void SetApplicationExceptionHandler(ExceptionHandler handler);
const ExceptionHandler &ApplicationExceptionHandler();

// The text of an exception as the user should read it (orvik::Error's message,
// otherwise what()).
QString ExceptionMessage(const std::exception &error);

// The default route: the raw message in an error message box.
void ShowException(const std::exception &error);

// To be called inside a catch block: routes the current exception to the
// handler. Never throws; an exception raised by the handler itself is shown
// through the default route.
void HandleCurrentException(QObject *sender = nullptr) noexcept;

// Runs `fn`; returns false when it threw (the exception was handled).
template <typename Fn>
bool Guard(QObject *sender, Fn &&fn) noexcept
{
    try {
        std::forward<Fn>(fn)();
        return true;
    } catch (...) {
        HandleCurrentException(sender);
        return false;
    }
}

template <typename Fn>
bool Guard(Fn &&fn) noexcept
{
    return Guard(nullptr, std::forward<Fn>(fn));
}

namespace detail {

template <typename F, typename Lead, typename Args, typename Seq>
struct invocablePrefix;
template <typename F, typename... Lead, typename... Args, std::size_t... I>
struct invocablePrefix<F, std::tuple<Lead...>, std::tuple<Args...>, std::index_sequence<I...>>
    : std::is_invocable<F &, Lead..., std::tuple_element_t<I, std::tuple<Args...>>...> {};

// Largest N such that fn(lead..., first N signal arguments) is valid, as Qt
// allows slots with fewer arguments than the signal.
template <typename F, typename Lead, typename Args, std::size_t N>
constexpr std::size_t acceptedCount()
{
    if constexpr (invocablePrefix<F, Lead, Args, std::make_index_sequence<N>>::value)
        return N;
    else if constexpr (N == 0)
        return std::size_t(-1);
    else
        return acceptedCount<F, Lead, Args, N - 1>();
}

template <typename F, typename ArgsTuple, typename... Lead, std::size_t... I>
void invokeWith(F &f, ArgsTuple &args, std::index_sequence<I...>, Lead &&...lead)
{
    std::invoke(f, std::forward<Lead>(lead)..., std::get<I>(args)...);
}

template <typename F, typename... Lead, typename... Args>
void invokeTrimmed(F &f, std::tuple<Args...> &args, Lead &&...lead)
{
    constexpr std::size_t n =
        acceptedCount<F, std::tuple<Lead...>, std::tuple<Args...>, sizeof...(Args)>();
    static_assert(n != std::size_t(-1), "slot cannot be called with the signal's arguments");
    invokeWith(f, args, std::make_index_sequence<n>(), std::forward<Lead>(lead)...);
}

} // namespace detail

// Connects a signal to a functor under the guard. The context object ends the
// connection when destroyed, as with QObject::connect.
template <typename Sender, typename SigObj, typename... SigArgs, typename Slot>
    requires(!std::is_member_function_pointer_v<std::remove_cvref_t<Slot>>)
QMetaObject::Connection Connect(Sender *sender, void (SigObj::*signal)(SigArgs...), const QObject *context,
                                Slot &&slot, Qt::ConnectionType type = Qt::AutoConnection)
{
    static_assert(std::is_base_of_v<SigObj, Sender>, "signal does not belong to the sender");
    QObject *src = sender;
    return QObject::connect(
        sender, signal, context,
        [src, fn = std::forward<Slot>(slot)](SigArgs... args) mutable {
            std::tuple<SigArgs...> pack(std::forward<SigArgs>(args)...);
            Guard(src, [&] { detail::invokeTrimmed(fn, pack); });
        },
        type);
}

// Same, with the sender as context.
template <typename Sender, typename SigObj, typename... SigArgs, typename Slot>
    requires(!std::is_member_function_pointer_v<std::remove_cvref_t<Slot>>)
QMetaObject::Connection Connect(Sender *sender, void (SigObj::*signal)(SigArgs...), Slot &&slot)
{
    return Connect(sender, signal, static_cast<const QObject *>(sender), std::forward<Slot>(slot));
}

// Connects a signal to a method of `receiver` under the guard.
template <typename Sender, typename SigObj, typename... SigArgs, typename Receiver, typename Method>
    requires std::is_member_function_pointer_v<Method>
QMetaObject::Connection Connect(Sender *sender, void (SigObj::*signal)(SigArgs...), Receiver *receiver,
                                Method method, Qt::ConnectionType type = Qt::AutoConnection)
{
    static_assert(std::is_base_of_v<SigObj, Sender>, "signal does not belong to the sender");
    QObject *src = sender;
    return QObject::connect(
        sender, signal, receiver,
        [src, receiver, method](SigArgs... args) {
            std::tuple<SigArgs...> pack(std::forward<SigArgs>(args)...);
            Guard(src, [&] { detail::invokeTrimmed(method, pack, receiver); });
        },
        type);
}

} // namespace orvik
